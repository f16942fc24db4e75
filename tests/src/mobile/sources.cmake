# Cases of tests/src/mobile (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/touch_controls_test.cpp)
