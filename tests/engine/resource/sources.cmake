# Cases of tests/engine/resource (engine_tests; render cases go to render_tests).
