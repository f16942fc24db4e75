# Benchmarks of the enemies: one physics step of a roomful of guards, and recording their drawings.
paintbook_bench(bench_enemies ${CMAKE_CURRENT_LIST_DIR}/enemies_bench.cpp)
target_compile_definitions(bench_enemies PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
