# Sources of src/player.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_weapons.cpp)
# Aiming and the aim preview's feed.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/player_aim.cpp)
