# Cases of tests/src/visual (game_tests; render cases go to render_tests).
