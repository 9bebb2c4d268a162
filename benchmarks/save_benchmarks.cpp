/*
 * Times the save codec both ways, at the game's size and at ten times that. Encode turns values
 * into JSON and then into bytes; Decode undoes the two steps in reverse order, on bytes made
 * before its loop. Both report the number of keys, so a time can be set against the size.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "framework/save/save_codec.h"

namespace framework {
namespace {

/// The keys of so many full slots, shaped like the game's.
SaveValues FullSlots(std::int64_t slots) {
  constexpr std::pair<const char*, int> kArrays[] = {
      {"items", 151}, {"scene", 321}, {"game", 51}, {"place", 11}};
  SaveValues values;
  for (int slot = 0; slot < slots; ++slot) {
    for (const auto& [name, cells] : kArrays) {
      for (int cell = 0; cell < cells; ++cell) {
        // Slot 2, "items", cell 17 gives the key "2items17" with the value "2". A slot has 534
        // keys, so nine slots have 4,806.
        values.Set(fmt::format("{}{}{}", slot, name, cell), std::to_string(cell % 3));
      }
    }
  }
  return values;
}

void Encode(benchmark::State& state, int slots) {
  const SaveValues values = FullSlots(slots);
  for (auto _ : state) benchmark::DoNotOptimize(StringToBytes(ValuesToJson(values)));
  state.counters["keys"] = values.Entries().size();
}

void Decode(benchmark::State& state, int slots) {
  const SaveValues values = FullSlots(slots);
  const std::string file = StringToBytes(ValuesToJson(values));
  for (auto _ : state) benchmark::DoNotOptimize(JsonToValues(BytesToString(file)));
  state.counters["keys"] = values.Entries().size();
}

// The game has nine slots. Ten times as many show how the cost grows.
BENCHMARK_CAPTURE(Encode, game, 9)->Name("save_encode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, game, 9)->Name("save_decode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, tenfold, 90)->Name("save_encode_tenfold")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, tenfold, 90)->Name("save_decode_tenfold")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace framework
