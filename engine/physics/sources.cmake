# Sources of engine/physics.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/character_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collision_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spatial_grid.cpp)
