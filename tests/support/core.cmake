# Test helpers of engine/core: the headless tree fixture and the log capture.
target_sources(test_support PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/headless_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_capture.cpp)
