# Sources of src/audio.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_backend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sfx_synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sfx.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music.cpp)
