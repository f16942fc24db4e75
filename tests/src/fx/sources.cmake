# Cases of tests/src/fx (game_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/camera_fx_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/death_fade_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fx_lib_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dissolve_render_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/screen_fade_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/heat_fx_test.cpp)
