# Test helpers for the whole program: running the built game and reading its trace.
target_sources(test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game_run.cpp)
