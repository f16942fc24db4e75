# Test helpers of engine/physics: target_sources(test_support PRIVATE ...)
