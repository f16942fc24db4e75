# Cases of tests/engine/render (engine_tests; render cases go to render_tests).
