# Benchmarks of core: paintbook_bench(bench_core ...)
