# Cases of tests/engine/platform (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/user_files_test.cpp)
target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp)
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/app_window_test.cpp)
