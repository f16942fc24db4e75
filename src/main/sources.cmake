# Sources of src/main.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/room_walls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox.cpp)
