# Cases of tests/src/environment (game_tests; render cases go to render_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/emergence_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_products_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/products_emerge_render_test.cpp)
# Shards, crystal walls, tea fogs, vines, void holes and their drawings.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/crystal_wall_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ceramic_shard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tea_fog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vine_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/void_hole_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/product_skins_test.cpp)
target_sources(render_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/products_all_render_test.cpp)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_product_keys_test.cpp)
# Props and room media that answer the paint.
include(${CMAKE_CURRENT_LIST_DIR}/props_sources.cmake)
# The escape corridor's walls.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/escape_walls_test.cpp)
