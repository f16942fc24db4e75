# Cases of tests/src/ui (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice_test.cpp)
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice_render_test.cpp)
# The title screen, the chapter map and the front end's drawings.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_map_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/front_end_drawings_test.cpp)
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/title_render_test.cpp)
# The title from outside: replays through the real program.
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/title_replay_test.cpp)
# The overlays over play, the menus' widgets, the status HUD and the room counter.
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/overlays_test.cpp)
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main_menus_test.cpp)
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/overlays_render_test.cpp)
