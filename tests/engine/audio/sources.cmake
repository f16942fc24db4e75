# Cases of tests/engine/audio (engine_tests; render cases go to render_tests).
