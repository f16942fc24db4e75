# Benchmarks of the ranged enemies' projectiles: shells among walls and guards, pots over paint.
paintbook_bench(bench_ranged ${CMAKE_CURRENT_LIST_DIR}/ranged_bench.cpp)
target_compile_definitions(bench_ranged PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
