# Sources of src/game.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state.cpp)
# Second-order reactions of products with the floor.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/second_order.cpp)
