# Cases of tests/engine/audio (engine_tests; render cases go to render_tests).
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_sample_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_player_test.cpp)
target_link_libraries(engine_tests PRIVATE PkgConfig::SNDFILE)
