# Cases of tests/src/main (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_story_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_render_test.cpp)
# The game scene's root.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_setup_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_replay_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_route_test.cpp)
# Doors, room transitions and the camera.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_doors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_camera_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_doors_render_test.cpp)
# The room flow.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_flow_test.cpp)
# The escape's win and the ending in the game scene.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_ending_test.cpp)
# The story hand-offs, banners and the fog blind.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_story_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_story_render_test.cpp)
# The escape run in the game scene.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_escape_test.cpp)
# The sandbox's paper stage.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_stage_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_escape_route_test.cpp)
# The whole prologue through the real program.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/prologue_replay_test.cpp)
