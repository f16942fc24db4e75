# Sources of engine/audio.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_sample.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_stream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_player.cpp)
