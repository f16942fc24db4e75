# Benchmarks of paint: paintbook_bench(bench_paint ...)
paintbook_bench(bench_paint ${CMAKE_CURRENT_LIST_DIR}/paint_bench.cpp)
