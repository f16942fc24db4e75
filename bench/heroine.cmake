# Benchmarks of the heroine: her aim, the preview's feed, her drawing and the touch controls.
paintbook_bench(bench_heroine ${CMAKE_CURRENT_LIST_DIR}/heroine_bench.cpp)
target_compile_definitions(bench_heroine PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
