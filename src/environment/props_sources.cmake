# The props and room media that answer the paint.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/corrosion_patch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grass_bush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mirror_floor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oven_stove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper_barrier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pepper_fog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prop_break.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rain_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_content_maker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_medium_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/silver_mirror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/teacup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/water_puddle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wax_paper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/white_rose.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wind_vent.cpp)
