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
# Programmer-error checks stay on in RelWithDebInfo, which CMake builds with NDEBUG.
target_compile_definitions(engine PUBLIC $<$<CONFIG:RelWithDebInfo>:ENGINE_FORCE_ASSERTS>)
