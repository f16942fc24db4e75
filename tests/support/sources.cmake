# Shared test helpers: each module adds its own to test_support.
