# Cases of tests/src/game (game_tests; render cases go to render_tests).
