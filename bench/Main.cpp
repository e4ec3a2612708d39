#include <benchmark/benchmark.h>

// Every benchmark file registers its cases; this is the one entry point.
BENCHMARK_MAIN();
