# Benchmarks of ui
