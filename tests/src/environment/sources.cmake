# Cases of tests/src/environment (game_tests; render cases go to render_tests).
