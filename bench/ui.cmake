# Benchmarks of ui
# The status HUD and the room counter: one report and the recording of both.
paintbook_bench(bench_ui ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
