# Sources of src/game.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex.cpp)
