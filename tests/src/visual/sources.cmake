# Cases of tests/src/visual (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entity_skin_test.cpp)
# Acting, the aim preview and the heroine's drawing.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stage_action_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stage_timeline_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_opening_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aim_preview_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roduv_art_skin_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/heroine_render_test.cpp)
# The prologue's paper well and the page tear.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drop_shaft_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_tear_test.cpp)
# The paper theatre: puppets, the storybook page, bubble and skip button, the chapter numeral.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stage_actor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storybook_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_intro_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stage_render_test.cpp)
# The ending, and the fall, the tear and the ending drawn in the game scene.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ending_cg_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/story_transitions_render_test.cpp)
# The White Rabbit and its dash.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/white_rabbit_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/void_front_test.cpp)
