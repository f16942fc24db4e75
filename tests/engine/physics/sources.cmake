# Cases of tests/engine/physics (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/area_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/character_body_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spatial_grid_test.cpp)
