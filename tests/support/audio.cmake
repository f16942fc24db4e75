# Test helpers of engine/audio: target_sources(test_support PRIVATE ...)
