# Cases of tests/src/paint (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_grid_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_renderer_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_render_test.cpp)
