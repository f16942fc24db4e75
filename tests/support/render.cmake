# Test helpers of engine/render: reading recorded frames, and an offscreen GL context for render_tests.
target_sources(test_support PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/recorded_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_fixture.cpp)
target_link_libraries(test_support PUBLIC PkgConfig::SDL2 PkgConfig::EPOXY)
