# Cases of tests/src/main (game_tests; render cases go to render_tests).
