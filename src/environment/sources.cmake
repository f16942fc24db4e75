# Sources of src/environment.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reaction_product.cpp)
# Shards, crystal walls, tea fogs, vines and void holes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ceramic_shard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crystal_wall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tea_fog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/void_hole.cpp)
# The rabbit's record of dashes shown.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/rabbit_foreshadow.cpp)
# Props and room media that answer the paint.
include(${CMAKE_CURRENT_LIST_DIR}/props_sources.cmake)
# The escape corridor's paper walls and mirror walls.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/escape_obstacle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escape_mirror_wall.cpp)
