# Sources of src/game.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state.cpp)
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boss_cutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boss_cutscene_plays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boss_cutscene_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_layouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_story.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video.cpp)
# Second-order reactions of products with the floor.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/second_order.cpp)
# Where a load's rooms lie and the doors that join them.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/room_map.cpp)
# The prologue's fall into the book.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drop_intro.cpp)
# The escape run: the corridor, its void and its guide.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/escape_run.cpp)
