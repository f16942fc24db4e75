# Benchmarks of physics: paintbook_bench(bench_physics ...)
