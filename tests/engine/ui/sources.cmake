# Cases of tests/engine/ui (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gui_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui_panel_test.cpp)
