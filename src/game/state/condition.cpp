/*
 * Reads conditions such as "scene95=4" from scene data and tests them against the world state.
 * Parse runs anew for each test, returning nothing for an entry to be ignored and throwing for a
 * malformed one. AllHold and AnyHolds combine the results, while CheckConditions turns an ignored
 * entry into an error as well.
 */
#include "game/state/condition.h"

#include <algorithm>
#include <charconv>

namespace state {
namespace {

int ParseNumber(std::string_view digits, std::string_view condition) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For blank text find_first_not_of gives npos, which min cuts to the length. The next line then
  // adds 1 to npos and gets 0, so the text is empty and from_chars reports an error.
  digits.remove_prefix(std::min(digits.find_first_not_of(kSpace), digits.size()));
  digits = digits.substr(0, digits.find_last_not_of(kSpace) + 1);
  // from_chars takes a minus but no plus, so one plus is dropped: "+5" gives 5, while "+-5" is
  // left whole and fails.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  // Anything left after the number counts as malformed, so "4x" is refused.
  if (error != std::errc() || end != digits.end())
    throw SceneError("the condition \"{}\" is malformed", condition);
  return number;
}

}  // namespace

int& CellOf(WorldState& world, CellArray array, int index) {
  return array == CellArray::items ? world._save_items[index] : world._save_scene[index];
}

void CheckCell(CellArray array, int index) {
  array == CellArray::items ? ItemCells::CheckIndex(index) : SceneCells::CheckIndex(index);
}

std::optional<Condition> Condition::Parse(std::string_view text, std::string_view comparisons) {
  // In "scene95=4" the first digit is at 5 and the sign at 7, which gives the word "scene", cell
  // 95 and value 4. The word must touch the digits: "scene 95=4" is ignored.
  const size_t digit = text.find_first_of("0123456789");
  const size_t sign = text.find_first_of(comparisons, digit);
  const std::string_view word = text.substr(0, digit);
  if (sign == std::string_view::npos || (word != "items" && word != "scene")) return std::nullopt;

  const Condition condition{word == "items" ? CellArray::items : CellArray::scene,
                            ParseNumber(text.substr(digit, sign - digit), text), text[sign],
                            ParseNumber(text.substr(sign + 1), text)};
  CheckCell(condition.array, condition.index);
  return condition;
}

bool Condition::HoldsIn(const WorldState& world) const {
  const int cell = array == CellArray::items ? world._save_items[index] : world._save_scene[index];
  switch (comparison) {
    case '<':
      return cell < value;
    case '>':
      return cell > value;
    case '!':
      return cell != value;
    default:
      return cell == value;
  }
}

bool AllHold(const Conditions& conditions, const WorldState& world, std::string_view comparisons) {
  return std::ranges::all_of(conditions, [&](const std::string& text) {
    const auto condition = Condition::Parse(text, comparisons);
    // An empty list holds here, but not in AnyHolds.
    return !condition || condition->HoldsIn(world);
  });
}

bool AnyHolds(const Conditions& conditions, const WorldState& world) {
  return std::ranges::any_of(conditions, [&](const std::string& text) {
    const auto condition = Condition::Parse(text);
    return condition && condition->HoldsIn(world);
  });
}

void CheckConditions(const Conditions& conditions, std::string_view comparisons) {
  for (const std::string& text : conditions) {
    if (!Condition::Parse(text, comparisons)) {
      throw SceneError("the condition \"{}\" needs \"items\" or \"scene\", a cell, one of {} and a value",
                       text, comparisons);
    }
  }
}

}  // namespace state
