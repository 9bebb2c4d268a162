/*
 * Times the engine's frame loop, routines, activation and scene loading, with bare C++ versions of
 * stepping and routines to compare against. The engine cases build a crowd of objects under one
 * root and mostly hand over to RunFrames, which also reports heap allocations through the replaced
 * operator new. Each engine case makes its Application first, because objects and frames are
 * reached through it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/core/assets.h"
#include "engine/core/core.h"
#include "engine/scene/builder.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// Counted, so that a benchmark can show that a steady frame allocates nothing.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The count is per thread, so a benchmark sees only what its own thread allocates.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

constexpr int kCrowd = 10'000;
constexpr Vec3 kStride{0.01f, 0, 0};

struct Drifter : Component {
  void OnFrame() override { Self().SetLocalPosition(Self().LocalPosition() + kStride); }
};

struct Ticker : Component {
  int ticks = 0;
  float pause = 0.02f;
  FIELDS(ticks, pause)

  Routine Tick() {
    // The count goes up after each wait, so the first tick comes one pause after the start.
    for (;; ++ticks) co_await Seconds(pause);
  }
  void OnActivate() override { ++ticks; }
  void OnDeactivate() override { --ticks; }
};

/// Groups of a hundred objects, each with a T.
template <class T>
Object& MakeCrowd(int count) {
  Object& crowd = NewObject("crowd");
  // Whole groups only: 10,000 gives 100 groups, while 250 would give two groups and 200 objects.
  for (int group = 0; group < count / 100; ++group) {
    Object& parent = crowd.AddChild("group");
    for (int i = 0; i < 100; ++i) parent.AddChild("one").Add<T>();
  }
  return crowd;
}

void RunFrames(benchmark::State& state) {
  // One frame runs untimed, so work done only on the first frame counts neither as time nor as
  // allocations.
  App().RunFrame();
  std::int64_t allocated = 0;
  for (auto _ : state) {
    // Taking off the count before the frame and adding it after leaves the difference: from 500 to
    // 503 adds 3.
    allocated -= allocations;
    App().RunFrame();
    allocated += allocations;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
}

void frame_steps(benchmark::State& state) {
  const Application application;
  MakeCrowd<Drifter>(kCrowd);
  RunFrames(state);
}

struct BareStepper {
  virtual ~BareStepper() = default;
  virtual void Step() = 0;
};

struct BareDrifter : BareStepper {
  // Held on the heap, so a step follows a pointer to its data as well as making a virtual call.
  std::unique_ptr<Vec3> position = std::make_unique<Vec3>(0);
  void Step() override { *position += kStride; }
};

void frame_steps_bare(benchmark::State& state) {
  std::vector<std::unique_ptr<BareStepper>> steppers;
  steppers.reserve(kCrowd);
  for (int i = 0; i < kCrowd; ++i) steppers.push_back(std::make_unique<BareDrifter>());
  benchmark::DoNotOptimize(steppers.data());
  for (auto _ : state) {
    for (const auto& stepper : steppers) stepper->Step();
  }
}

void frame_hidden(benchmark::State& state) {
  const Application application;
  MakeCrowd<Drifter>(kCrowd).Hide();
  RunFrames(state);
}

void routines(benchmark::State& state) {
  const Application application;
  MakeCrowd<Ticker>(kCrowd).ForEach<Ticker>([](Ticker& ticker) { ticker.Start(&Ticker::Tick); });
  RunFrames(state);
}

struct BareRoutine {
  struct promise_type {
    BareRoutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    // The body runs at once up to its first co_await, so a task's due time is already 0.02 when
    // BareTick returns.
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<> handle;
};

struct BareTask {
  std::coroutine_handle<> handle;
  double due = 0;
  int ticks = 0;
};

BareRoutine BareTick(BareTask& task) {
  for (;; ++task.ticks) {
    task.due += 0.02;
    co_await std::suspend_always();
  }
}

void routines_bare(benchmark::State& state) {
  // Sized once and never grown: each coroutine keeps a reference to its element, which a
  // reallocation would leave dangling.
  std::vector<BareTask> tasks(kCrowd);
  for (BareTask& task : tasks) task.handle = BareTick(task).handle;
  double now = 0;
  for (auto _ : state) {
    now += kFixedStep;
    for (const BareTask& task : tasks) {
      if (task.due <= now) task.handle.resume();
    }
  }
  // The loops never end and BareRoutine has no destructor, so the suspended frames must be freed
  // by hand.
  for (const BareTask& task : tasks) task.handle.destroy();
}

void activation(benchmark::State& state) {
  const Application application;
  Object& crowd = MakeCrowd<Ticker>(1000);
  for (auto _ : state) {
    // Hiding and showing in one pass leaves the crowd as it was, so each pass does the same work.
    crowd.Hide();
    crowd.Show();
  }
}

void scene_load(benchmark::State& state) {
  const Application application;
  std::string text;
  for (int i = 0; i < 1000; ++i) {
    // Doubled braces come out as single ones: i = 7 gives "- {name: one7, at: [7, 2], with:
    // [Ticker: {ticks: 7, pause: 0.5}]}".
    text += fmt::format("- {{name: one{0}, at: [{0}, 2], with: [Ticker: {{ticks: {0}, pause: 0.5}}]}}\n", i);
  }
  for (auto _ : state) {
    Shared<Assets>().Put("scenes/crowd.yaml", text);
    if (!BuildScene("crowd").faults.empty()) state.SkipWithError("the scene has faults");
  }
}

// The text in scene_load names Ticker; Drifter is only added from code.
COMPONENTS(Ticker)

BENCHMARK(frame_steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_steps_bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_hidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(routines)->Unit(benchmark::kMicrosecond);
BENCHMARK(routines_bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(activation)->Unit(benchmark::kMicrosecond);
BENCHMARK(scene_load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
