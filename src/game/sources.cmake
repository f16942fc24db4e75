# Sources of src/game.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state.cpp)
