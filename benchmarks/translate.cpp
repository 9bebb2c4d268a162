/*
 * Times Protect on a batch of texts and then GetMergeResult on each, with the protected text
 * standing in for its own translation. The glossary is built once, outside the loop, and shared by
 * all items.
 */
#include <benchmark/benchmark.h>

#include "translate/translate_item.h"

namespace translate {
namespace {

/// Protects and merges 10,000 texts, each with three placeholders and two of a glossary's fifty terms.
void translate_batch(benchmark::State& state) {
  TranslatesValues original;
  for (int i = 0; i < 50; ++i) original.checkTranslates.push_back({fmt::format("灯塔{}号", i), "Lighthouse"});
  for (int i = 0; i < 10'000; ++i) {
    original.values.push_back(
        fmt::format("你好{{name}}，请把<color=red>灯塔{}号</color>的钥匙送到灯塔{}号去。", i % 50, i % 7));
  }
  const auto glossary = std::make_shared<const Glossary>(original.checkTranslates);

  for (auto _ : state) {
    // The texts are read from batch after Protect has had it, so each pass needs a fresh copy;
    // copying is timed too.
    TranslatesValues batch = original;
    std::vector<Placeholders> placeholders = Protect(batch);
    for (size_t i = 0; i < placeholders.size(); ++i) {
      const std::string& text = batch.values[i];
      const TranslateItem item{"zh", "en", {{text, text}}, std::move(placeholders[i]), glossary};
      benchmark::DoNotOptimize(item.GetMergeResult());
    }
  }
}
BENCHMARK(translate_batch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace translate
