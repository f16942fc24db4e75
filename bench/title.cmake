# Benchmark of the start-up: the game up to its first frame of the title, against a bare window.
paintbook_bench(bench_title ${CMAKE_CURRENT_LIST_DIR}/title_bench.cpp)
target_compile_definitions(bench_title PRIVATE PAINTBOOK_EXE="${PROJECT_BINARY_DIR}/paintbook")
