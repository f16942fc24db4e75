# Benchmark of the chapter bosses: one boss at its busiest, a step and a recorded frame.
paintbook_bench(bench_bosses ${CMAKE_CURRENT_LIST_DIR}/bosses_bench.cpp)
target_compile_definitions(bench_bosses PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
