# Test helpers of engine/input: target_sources(test_support PRIVATE ...)
target_sources(test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/virtual_gamepad.cpp)
# The input tests build SDL events by hand.
target_link_libraries(test_support PUBLIC PkgConfig::SDL2)
