# Cases of tests/engine/math (engine_tests; render cases go to render_tests).
