# Benchmarks of the room's products: paintbook_bench(bench_environment ...)
paintbook_bench(bench_environment ${CMAKE_CURRENT_LIST_DIR}/products_bench.cpp)
