# Cases of tests/src/audio (game_tests; render cases go to render_tests).
