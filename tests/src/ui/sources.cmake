# Cases of tests/src/ui (game_tests; render cases go to render_tests).
