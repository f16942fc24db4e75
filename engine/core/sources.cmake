# Sources of engine/core.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/log.cpp)
