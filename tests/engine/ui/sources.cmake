# Cases of tests/engine/ui (engine_tests; render cases go to render_tests).
