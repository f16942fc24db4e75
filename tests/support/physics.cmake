# Test helpers of engine/physics: tests/support/physics_scene.h is header-only (shared with bench/physics_bench.cpp).
