# Sources of engine/platform.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_frame_source.cpp)
target_sources(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/user_files.cpp)
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/recording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_hash.cpp)
