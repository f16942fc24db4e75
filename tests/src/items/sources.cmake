# Cases of tests/src/items (game_tests; render cases go to render_tests).
