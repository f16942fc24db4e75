# Sources of src/mobile.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/touch_controls.cpp)
