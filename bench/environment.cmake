# Benchmarks of the room's products: paintbook_bench(bench_environment ...)
paintbook_bench(bench_environment ${CMAKE_CURRENT_LIST_DIR}/products_bench.cpp)
paintbook_bench(bench_products_step ${CMAKE_CURRENT_LIST_DIR}/products_step_bench.cpp)
# One frame of each room medium at its worst.
paintbook_bench(bench_room_media ${CMAKE_CURRENT_LIST_DIR}/room_media_bench.cpp)
