# Cases of tests/src/app (game_tests; render cases go to render_tests).
