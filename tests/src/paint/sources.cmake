# Cases of tests/src/paint (game_tests; render cases go to render_tests).
