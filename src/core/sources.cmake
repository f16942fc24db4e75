# Sources of src/core.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_color.cpp)
