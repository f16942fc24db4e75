# Sources of engine/math.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easing.cpp)
