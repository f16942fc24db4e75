# Cases of tests/src/environment (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/emergence_test.cpp)
