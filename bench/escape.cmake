# Benchmark of one frame of the escape run.
paintbook_bench(bench_escape ${CMAKE_CURRENT_LIST_DIR}/escape_bench.cpp)
target_compile_definitions(bench_escape PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
