# Cases of tests/src/app (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/default_actions_test.cpp)
