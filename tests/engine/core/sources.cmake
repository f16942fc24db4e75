# Cases of tests/engine/core (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rng_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signal_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_tween_test.cpp)
