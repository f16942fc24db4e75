# Cases of tests/src/ui (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice_test.cpp)
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice_render_test.cpp)
