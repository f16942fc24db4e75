# Cases of tests/src/player (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/player_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/aim_test.cpp)
# The heroine's weapons and her bottles in flight.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/weapons_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/weapons_render_test.cpp)
