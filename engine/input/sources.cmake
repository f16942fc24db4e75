# Sources of engine/input.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/input_event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_router.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_input.cpp)
