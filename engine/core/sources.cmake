# Sources of engine/core.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/assert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value.cpp)
