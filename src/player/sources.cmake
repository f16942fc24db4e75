# Sources of src/player.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/player.cpp)
