# Cases of tests/engine/math.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/math_test.cpp)
