# Cases of tests/engine/physics (engine_tests; render cases go to render_tests).
