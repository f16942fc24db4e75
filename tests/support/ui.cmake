# Test helpers of engine/ui: target_sources(test_support PRIVATE ...)
