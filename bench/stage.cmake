# Benchmark of the paper theatre: a frame of acting puppets, a storybook page and two bubbles.
paintbook_bench(bench_stage ${CMAKE_CURRENT_LIST_DIR}/stage_bench.cpp)
target_compile_definitions(bench_stage PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
