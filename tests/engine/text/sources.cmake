# Cases of tests/engine/text (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_layout_test.cpp)
