# Shared test helpers: each engine module adds its own to test_support in support/<module>.cmake.
foreach(module core render physics input audio ui game)
  include(${CMAKE_CURRENT_LIST_DIR}/${module}.cmake)
endforeach()
