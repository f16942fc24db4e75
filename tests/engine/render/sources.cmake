# Cases of tests/engine/render (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/canvas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewport_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/render_scene_test.cpp)
