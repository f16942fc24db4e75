# Cases of tests/engine/text (engine_tests; render cases go to render_tests).
