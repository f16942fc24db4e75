# Test helpers of engine/core: target_sources(test_support PRIVATE ...)
