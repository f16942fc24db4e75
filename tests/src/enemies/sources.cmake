# Cases of tests/src/enemies (game_tests; render cases go to render_tests).
