# Sources of src/enemies.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemy_base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_guard.cpp)
# The caramel bomb, a reaction product that fights like an enemy's foe.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caramel_bomb.cpp)
