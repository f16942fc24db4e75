# Cases of tests/src/fx (game_tests; render cases go to render_tests).
