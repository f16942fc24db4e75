# Benchmarks of core: the tree's per-frame walks and signal dispatch.
paintbook_bench(bench_core ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
