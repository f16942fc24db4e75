# Sources of src/mobile.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/touch_controls.cpp)
# Touch mode and its on-screen controls.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mobile_env.cpp)
