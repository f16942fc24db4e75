# Cases of tests/engine/input (engine_tests; render cases go to render_tests).
