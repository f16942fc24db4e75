# Cases of tests/src/game (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state_test.cpp)
