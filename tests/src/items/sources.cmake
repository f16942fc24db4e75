# Cases of tests/src/items (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pickups_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/slime_blob_test.cpp)
