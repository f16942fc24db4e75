# Sources of src/ui.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice.cpp)
# The title screen and its chapter map.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_map.cpp)
# The codex thumbnails and the discovery flourish.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex_sample.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unlock_flourish.cpp)
