# Sources of engine/platform.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app.cpp)
