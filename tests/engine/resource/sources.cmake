# Cases of tests/engine/resource (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp)
