# Benchmarks of the story's screen transitions: one frame of the page tear, recorded and
# tessellated, with its draw calls counted on GL when a context can be made.
paintbook_bench(bench_story ${CMAKE_CURRENT_LIST_DIR}/story_bench.cpp)
target_link_libraries(bench_story PRIVATE PkgConfig::SDL2)
