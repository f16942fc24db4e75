# Drawings of the props and room media.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/corrosion_patch_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood_room_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grass_bush_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/medium_overlay_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mirror_floor_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oven_stove_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper_barrier_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pepper_fog_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rain_room_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery_tree_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shader_overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/silver_mirror_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/teacup_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_puddle_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wax_paper_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/white_rose_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wind_vent_skin.cpp)
