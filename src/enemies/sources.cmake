# Sources of src/enemies.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemy_base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_guard.cpp)
# The caramel bomb, a reaction product that fights like an enemy's foe.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caramel_bomb.cpp)
# Walkers, twins, baby, bird, pawn and piglet.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/wanderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/candle_man.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_servant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tinker_twins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nursery_baby.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper_bird.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_pawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straw_piglet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemy_state_text.cpp)
# Ranged enemies, their shells and pots, the boss base and the phantom.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/thrown_pot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windup_shell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutcracker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soup_ladle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boss_base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cheshire_phantom.cpp)
# The chapter bosses of chapters 2 to 5.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/queen_of_hearts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/red_queen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cook_boss.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood_boss.cpp)
