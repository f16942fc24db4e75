# Benchmark of the game scene: one frame of a busy room.
paintbook_bench(bench_main ${CMAKE_CURRENT_LIST_DIR}/main_bench.cpp)
target_compile_definitions(bench_main PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
