# Cases of tests/src/audio (game_tests).
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sfx_synth_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sfx_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sfx_render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_backend_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_files_test.cpp)
