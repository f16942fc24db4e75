# Sources of src/visual.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entity_skin.cpp)
# The heroine's drawing and aim preview.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/aim_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roduv_art_skin.cpp)
# The enemy drawing base and the enemies' drawings.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/enemy_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_guard_skin.cpp)
# The reaction products' drawings.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caramel_bomb_skin.cpp)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/paper_grain.cpp)
# Drawings of shards, crystal walls, tea fogs, vines and void holes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ceramic_shard_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crystal_wall_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tea_fog_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vine_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/void_hole_skin.cpp)
# The heroine's bottles in flight and her slime blobs.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slime_blob_skin.cpp)
# Acting: the pose timing of puppets and the heroine, and the emote glyphs they share.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stage_action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stage_timeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_opening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp)
# The title's ink rings, the chapter map's board and the puppet cursor.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ink_bloom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puppet_cursor.cpp)
# The heroine's bottles in flight and her slime blobs.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slime_blob_skin.cpp)
# A door's drawing: its ink lines and the arrow of an open door.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/door_arrow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/door_line.cpp)
# Drawings of the walkers, twins, baby, bird, pawn and piglet.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/card_painter_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/candle_man_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_servant_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tinker_twins_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nursery_baby_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper_bird_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_pawn_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straw_piglet_skin.cpp)
# Drawings of the props and room media.
include(${CMAKE_CURRENT_LIST_DIR}/props_sources.cmake)
# The prologue's paper well and the page-tear transition.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drop_shaft.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_tear.cpp)
# Drawings of the ranged enemies, their shells and pots, and the phantom.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/thrown_pot_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windup_shell_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutcracker_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soup_ladle_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cheshire_phantom_skin.cpp)
# Drawings of the chapter bosses of chapters 2 to 5.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/queen_of_hearts_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/red_queen_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cook_boss_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood_boss_skin.cpp)
# The escape run's void, its walls' drawings and the White Rabbit guide.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/void_front.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escape_obstacle_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escape_mirror_wall_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/white_rabbit.cpp)
# The paper theatre: puppets, the storybook page, speech bubbles, the skip button and the
# chapter numeral.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stage_actor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storybook_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speech_bubble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skip_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_intro.cpp)
# The ending's four pages.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ending_cg.cpp)
