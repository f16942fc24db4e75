# Cases of tests/engine/platform (engine_tests; render cases go to render_tests).
