# Cases of tests/src/game (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_state_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_plan_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_story_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_test.cpp)
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/boss_cutscene_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/second_order_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/room_map_test.cpp)
# The prologue's fall.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drop_intro_test.cpp)
# The escape corridor, its walls and its guide.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/escape_run_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/escape_render_test.cpp)
# The storybook scenes drawn for real.
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/cutscene_render_test.cpp)
