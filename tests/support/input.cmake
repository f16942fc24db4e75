# Test helpers of engine/input: target_sources(test_support PRIVATE ...)
