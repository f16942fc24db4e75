# Benchmark of the heat haze: a refresh on the hottest floor and its drawing's submit.
paintbook_bench(bench_heat ${CMAKE_CURRENT_LIST_DIR}/heat_bench.cpp)
target_link_libraries(bench_heat PRIVATE PkgConfig::SDL2)
target_compile_definitions(bench_heat PRIVATE PAINTBOOK_BUILD_DIR="${PROJECT_BINARY_DIR}")
