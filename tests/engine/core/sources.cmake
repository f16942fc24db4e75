# Cases of tests/engine/core (engine_tests; render cases go to render_tests).
