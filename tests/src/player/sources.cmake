# Cases of tests/src/player (game_tests; render cases go to render_tests).
