// Per-frame cost of the engine core: idle components and waiting routines.
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

struct IdleUpdate : engine::Component {
    void Update() override {}
};
struct NoHooks : engine::Component {};

struct Waiter : engine::Component {
    // At 1/60 s a frame, 1e9 seconds is about 6e10 frames, so the routine is still waiting
    // whenever the benchmark ends.
    engine::Routine Wait() { co_await engine::Wait::Seconds(1e9); }
    // The lambda copies the pointer, not the bool, so the flag must outlive every check of the
    // condition.
    engine::Routine WaitCondition(const bool* flag) { co_await engine::Wait::Until([flag] { return *flag; }); }
};

template <class C> void BM_IdleComponents(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<C>();
    // One frame runs untimed, so work done only on a new component's first frame stays out of the
    // result.
    e.Frame(1.0 / 60);
    for (auto _ : state) e.Frame(1.0 / 60);
    // The inverted rate is time divided by iterations times components: 1000 iterations over 10000
    // components in 0.1 s give 1e-8 s, shown as 10n.
    state.counters["ns_per_component"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleComponents<IdleUpdate>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleComponents<NoHooks>)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
    engine::Engine e;
    bool never = false;
    auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    // Odd indexes wait on time and even ones on the flag, so 1000 routines split 500 and 500.
    for (int i = 0; i < state.range(0); ++i)
        w->StartRoutine(i % 2 ? w->Wait() : w->WaitCondition(&never));
    e.Frame(1.0 / 60);
    for (auto _ : state) e.Frame(1.0 / 60);
    state.counters["ns_per_routine"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
