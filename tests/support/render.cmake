# Test helpers of engine/render: target_sources(test_support PRIVATE ...)
