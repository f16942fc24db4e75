# Benchmarks of paint: paintbook_bench(bench_paint ...)
