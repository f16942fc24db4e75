# Sources of src/app.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/game_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_actions.cpp)
