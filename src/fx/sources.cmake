# Sources of src/fx.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/camera_fx.cpp)
