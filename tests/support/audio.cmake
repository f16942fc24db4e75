# Test helpers of engine/audio: rendering the mix through the loopback device.
target_sources(test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/audio_render.cpp)
target_link_libraries(test_support PUBLIC PkgConfig::SNDFILE)
