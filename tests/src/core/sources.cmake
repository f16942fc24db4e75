# Cases of tests/src/core (game_tests; render cases go to render_tests).
