# Cases of tests/src/fx (game_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/camera_fx_test.cpp)
