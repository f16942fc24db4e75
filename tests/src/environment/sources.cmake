# Cases of tests/src/environment (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/emergence_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/products_emerge_render_test.cpp)
