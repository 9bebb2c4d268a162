/*
 * Translates a JSON array of texts, with an optional glossary, and prints the results as a JSON
 * array. Both files are read and checked before the translator is called, so a bad one stops the
 * run without a request.
 */
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "subcommand.h"
#include "translate/local_client.h"
#include "translate/online_client.h"

namespace pier_dev {
namespace {

using namespace translate;
using Json = nlohmann::ordered_json;

/// A file that holds an array, or an object, of nothing but texts.
Json ReadTexts(const std::string& path, Json::value_t shape) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error(path + ": no such file");
  // With exceptions off, malformed JSON gives a discarded value, whose type is neither array nor
  // object, so the check below reports it too.
  Json json = Json::parse(*bytes, nullptr, false);
  if (json.type() != shape || !std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string))) {
    // An empty value of the wanted shape supplies the word "array" or "object".
    throw std::runtime_error(fmt::format("{}: expected a JSON {} of texts", path, Json(shape).type_name()));
  }
  return json;
}

struct Translate : Subcommand {
  std::string texts;
  std::string glossary;
  bool local = false;

  void Declare(CommandLine& line, Environment&) override {
    line.Add("texts", texts, "A JSON array of Chinese texts");
    line.Add("--glossary", glossary, "A JSON object of terms and their fixed translations");
    line.Add("--local", local, "Ask the translator on this machine, not the online service");
  }

  int Run(const Environment& environment) override {
    const Application application(environment);
    TranslatesValues batch{ReadTexts(texts, Json::value_t::array).get<std::vector<std::string>>()};
    const Json terms = glossary.empty() ? Json::object() : ReadTexts(glossary, Json::value_t::object);
    // Json is the ordered kind, so the terms keep the order of the glossary file.
    for (const auto& [term, fixed] : terms.items()) batch.checkTranslates.push_back({term, fixed});

    // Both translators take the same arguments, so the choice is only which function to call.
    const auto translates = local ? GoogleTranslate::Translates : BaiDuTranslate::Translates;
    translates(std::move(batch), [](const std::vector<TranslateItem>& items) {
      Json merged = Json::array();
      for (const TranslateItem& item : items) merged.push_back(item.GetMergeResult().dst);
      // dump throws if a translation is not valid UTF-8.
      fmt::print("{}\n", merged.dump(2));
    });
    return 0;
  }
};

SUBCOMMAND(Translate, "translate", "Translate a list of texts into English");

}  // namespace
}  // namespace pier_dev
