# Benchmarks of render: paintbook_bench(bench_render ...)
