/*
 * Converts records to JSON text and back without code for each record type. Read and Write choose
 * a branch at compile time by the shape of the type, and call themselves for the members of a
 * record, the content of an optional and the items of a list. ForEachMember supplies the names and
 * members that RECORD declared. Inside Read errors are thrown, and FromJson turns them into an
 * empty result at the edge.
 */
#include "compliance/records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace compliance {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept IsRecord = requires(T& record, FieldList& list) {
  record.ListFields(list);
};
template <class T>
concept IsOptional = requires(T& value) {
  value.has_value();
};
// A std::string has no emplace_back, so it doesn't count as a list and reaches its own branch in
// Read.
template <class T>
concept IsList = requires(T& list) {
  list.emplace_back();
};

void ForEachMember(IsRecord auto& record, auto visit) {
  // `names` holds the whole member list as one text. The comma fold runs from left to right,
  // taking one name per member, so names and members stay paired only while both keep the same
  // order.
  record.VisitMembers([&](std::string_view names, auto&... members) {
    (visit(std::string(detail::TakeName(names)), members), ...);
  });
}

/// Throws when the value has the wrong shape. Back ends are loose about quoting numbers, so either way does.
template <class T>
void Read(const Json& json, T& value) {
  // A null leaves the default in place, whatever the type.
  if (json.is_null()) return;
  if constexpr (IsRecord<T>) {
    if (!json.is_object()) throw std::invalid_argument("not an object");
    ForEachMember(value, [&](const std::string& name, auto& member) {
      if (json.contains(name)) Read(json[name], member);
    });
  } else if constexpr (IsOptional<T>) {
    if (!json.empty()) Read(json, value.emplace());
  } else if constexpr (IsList<T>) {
    // get_ref throws when the value is no array, which makes the whole FromJson fail.
    for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, value.emplace_back());
  } else if constexpr (std::same_as<T, std::string>) {
    // A bare 200 becomes the text "200", so a code may arrive quoted or not.
    value = json.is_number() ? json.dump() : json.get<T>();
  } else {
    // The reverse case: the text "200" is parsed again and gives the number 200, while a text that
    // is not JSON throws.
    value = (json.is_string() ? Json::parse(json.get<std::string>()) : json).get<T>();
  }
}

template <class T>
Json Write(T& value) {
  Json json;
  if constexpr (IsRecord<T>) {
    ForEachMember(value, [&](const std::string& name, auto& member) { json[name] = Write(member); });
  } else if constexpr (IsOptional<T>) {
    if (value) json = Write(*value);
  } else if constexpr (IsList<T>) {
    // Without this an empty list would be written as null, since a new Json value is null.
    json = Json::array();
    for (auto& item : value) json.push_back(Write(item));
  } else {
    json = value;
  }
  return json;
}

// Writes compactly, and replaces invalid UTF-8 where the default handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// The handler covers the whole function, so malformed text and a misfit deep inside both give
// nothing, and a half-filled record never gets out.
template <class Record>
std::optional<Record> FromJson(std::string_view text) try {
  const Json json = Json::parse(text);
  if (!json.is_object()) return std::nullopt;
  Record record;
  Read(json, record);
  return record;
} catch (const std::exception&) {
  return std::nullopt;
}

template <class Record>
std::string ToJson(Record record) {
  return Dump(Write(record));
}

std::string JsonString(const std::string& text) { return Dump(text); }

// The pointer leads into `datas` and is good only until that list changes or goes away.
const AntiPayData* AntiPayDatas::GetData(int payLimitType) const {
  const auto found = std::ranges::find(datas, payLimitType, &AntiPayData::payLimitType);
  return found == datas.end() ? nullptr : &*found;
}

// The template bodies are visible only in this source file, so a record type that is to be read or
// written elsewhere needs its own line here.
template std::optional<AntiSettingResponse> FromJson(std::string_view);
template std::optional<HolidayData> FromJson(std::string_view);
template std::optional<RealNameResult> FromJson(std::string_view);
template std::optional<ResponseData> FromJson(std::string_view);
template std::optional<PlateNumberData> FromJson(std::string_view);
template std::string ToJson(AntiSettingRequestFormData);
template std::string ToJson(AntiProjectSettingData);
template std::string ToJson(AntiGeneralSettingData);
template std::string ToJson(AntiSettingData);
template std::string ToJson(CardInfo);
template std::string ToJson(RealNameResult);

}  // namespace compliance
