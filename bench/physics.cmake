# Benchmarks of physics.
paintbook_bench(bench_physics ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp)
