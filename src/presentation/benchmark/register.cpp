/*
 * Registers the benchmark component as a behaviour under its full name, `Client.BenchmarkRunner`,
 * namespace included.
 */
#include "presentation/benchmark/register.h"

#include "engine/reflect/type.h"
#include "presentation/benchmark/benchmark_runner.h"

namespace Presentation {

void RegisterBenchmark() { Engine::Register<Client::BenchmarkRunner, Engine::Behaviour>("Client.BenchmarkRunner"); }

}  // namespace Presentation
