# Cases of tests/src/mobile (game_tests; render cases go to render_tests).
