# Benchmarks of render: building and submitting a busy frame (needs a GL context: SDL's offscreen driver).
paintbook_bench(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(bench_render PRIVATE PkgConfig::SDL2)
