# Sources of src/paint.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_grid.cpp)
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_util.cpp)
