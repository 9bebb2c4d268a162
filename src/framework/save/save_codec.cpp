/*
 * Turns a set of saved values into text or bytes and back, in two separate forms. For a file, the
 * values become JSON, which is then framed by a length and zero padding; reading strips the frame
 * first and parses after. The other form joins keys and values with separators and has no frame.
 * Damage is thrown as DamagedSave, except in ByteToDictionary, which logs it and returns an empty
 * set.
 */
#include "framework/save/save_codec.h"

#include <bit>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace framework {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kSmallestFile = 256;
// Five groups of 7 bits carry 35 bits, enough for any 32-bit length.
constexpr size_t kLongestLengthField = 5;
constexpr unsigned kGroupBits = 7;
// 128 serves both as the flag that another group follows and as the modulus that strips this flag.
constexpr unsigned kMoreGroups = 1 << kGroupBits;

constexpr std::string_view kAfterKey = "#_#";
constexpr std::string_view kAfterValue = "#;#";

/// Collects the values as the parser meets them, and gives up at the first thing that a save cannot hold:
/// no document is built, however large or deep the input.
class ValueCollector final : public Json::json_sax_t {
 public:
  SaveValues values;

  // The first object sets the flag and passes. A nested one finds it already set and is refused,
  // so values can only be one level deep.
  bool start_object(size_t) override { return !std::exchange(in_object_, true) || Refuse(); }
  bool key(std::string& key) override {
    // The value arrives in a later parser event, so the key has to be kept until then.
    key_ = key;
    return true;
  }
  bool string(std::string& value) override {
    if (!in_object_) Refuse();
    // A key that is repeated in the JSON keeps its first place and takes the last value.
    values.Set(key_, value);
    return true;
  }
  bool end_object() override { return true; }
  // A bare null is accepted as a save without values; as a member's value it is refused.
  bool null() override { return !in_object_ || Refuse(); }

  bool boolean(bool) override { return Refuse(); }
  bool number_integer(Json::number_integer_t) override { return Refuse(); }
  bool number_unsigned(Json::number_unsigned_t) override { return Refuse(); }
  bool number_float(Json::number_float_t, const std::string&) override { return Refuse(); }
  bool binary(Json::binary_t&) override { return Refuse(); }
  bool start_array(size_t) override { return Refuse(); }
  bool end_array() override { return Refuse(); }

  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    throw DamagedSave(fmt::format("the save is not valid JSON in UTF-8 at byte {}", position));
  }

 private:
  // It returns bool only to fit into the parser's conditions; it never returns. The key is cut to
  // 40 characters to keep the message short.
  [[noreturn]] bool Refuse() const {
    throw DamagedSave(in_object_ ? fmt::format("the save's value for \"{:.40}\" is not a text", key_)
                                 : "the save is not a JSON object");
  }

  bool in_object_ = false;
  std::string key_;
};

/// Takes everything up to the first separator off `text`, and the separator too.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
  // Without a separator, find gives npos and the piece is the whole text. The minimum below then
  // keeps the removal within the text and leaves it empty, which ends the caller's loop.
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
  return piece;
}

}  // namespace

std::string ValuesToJson(const SaveValues& values) {
  // Built from the whole range at once: adding members one by one would search the earlier ones each time.
  const Json object = Json::object_t(values.Entries().begin(), values.Entries().end());
  // The default error handler would throw on bytes that are not UTF-8.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveValues JsonToValues(std::string_view json) {
  ValueCollector collector;
  // The parser would report empty input as an error, so it is not asked.
  if (!json.empty()) Json::sax_parse(json, &collector);
  return std::move(collector.values);
}

std::string StringToBytes(std::string_view text) {
  std::string bytes;
  size_t length = text.size();
  // The cast keeps the low 8 bits. A length of 300 gives 0xAC (44 plus the flag) and then 2.
  for (; length >= kMoreGroups; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreGroups);
  bytes += static_cast<char>(length);
  bytes += text;
  // The length field counts towards the size: 254 bytes of text need 2 more and fit 256 exactly,
  // while 255 bytes go to 512. The added bytes are zeros.
  bytes.resize(std::bit_ceil(std::max(bytes.size(), kSmallestFile)));
  return bytes;
}

std::string BytesToString(std::string_view bytes) {
  std::uint64_t length = 0;
  for (size_t i = 0; i < std::min(bytes.size(), kLongestLengthField); ++i) {
    const auto group = static_cast<unsigned char>(bytes[i]);
    // For 0xAC and 2 this adds 44 and 2 << 7, giving 300. The sum is 64 bits wide because the
    // fifth group is shifted by 28 and can pass 32 bits.
    length |= std::uint64_t{group % kMoreGroups} << (kGroupBits * i);
    if (group >= kMoreGroups) continue;
    const std::string_view rest = bytes.substr(i + 1);
    // Checked first because substr would quietly return a shorter text.
    if (length > rest.size()) {
      throw DamagedSave(fmt::format("the save is cut short: {} of {} bytes are there", rest.size(), length));
    }
    return std::string(rest.substr(0, length));
  }
  // Reached when the input is empty, or ends or uses up its five bytes while the flag still
  // promises another group.
  throw DamagedSave("the save does not begin with a length");
}

std::string DictionaryToString(const SaveValues& values) {
  std::string text;
  for (const auto& [key, value] : values.Entries()) {
    text.append(key).append(kAfterKey).append(value).append(kAfterValue);
  }
  return text;
}

SaveValues StringToDictionary(std::string_view text) {
  SaveValues values;
  while (!text.empty()) {
    std::string_view pair = TakeUntil(text, kAfterValue);
    // A piece without a key separator is skipped: "a#_#1#;#junk" gives only a = 1.
    if (pair.find(kAfterKey) == std::string_view::npos) continue;
    const std::string key(TakeUntil(pair, kAfterKey));
    // Set would silently overwrite the earlier value.
    if (values.Find(key)) throw DamagedSave(fmt::format("the key \"{}\" comes twice", key));
    values.Set(key, std::string(TakeUntil(pair, kAfterKey)));
  }
  return values;
}

std::string DictionaryToByte(const SaveValues& values) {
  std::string bytes = DictionaryToString(values);
  engine::log::Info("DictionaryToByte DicString= {}", bytes);
  engine::log::Info("DictionaryToByte byteArray= std::string");
  return bytes;
}

SaveValues ByteToDictionary(std::string_view bytes) {
  engine::log::Info("{}", bytes);
  try {
    return StringToDictionary(bytes);
  } catch (const DamagedSave& damage) {
    engine::log::Info("存档已损坏：{}", damage.what());
    engine::log::Info("DataBroken:{}", damage.what());
    return {};
  }
}

}  // namespace framework
