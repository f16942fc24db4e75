# Cases of tests/src/enemies (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemy_base_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemy_skin_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_guard_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caramel_bomb_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemy_soak_render_test.cpp)
# The walkers, twins, baby, bird, pawn and piglet.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/walkers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mood_hop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kinds_skin_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_kinds_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemies_gallery_render_test.cpp)
# Ranged enemies, their shells and pots, the boss base and the phantom.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boss_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thrown_pot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/phantom_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ranged_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ranged_skin_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_ranged_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ranged_render_test.cpp)
# The chapter bosses of chapters 2 to 5.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/queens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cook_flood_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bosses_skin_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_bosses_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boss_fights_test.cpp)
# The chapter bosses' render sheet.
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bosses_render_test.cpp)
