/*
 * Parses one line of text into a Track and works out its value at a given time. ReadWords splits
 * the line, and TrackParser takes words out of it in turn: first the options, then a formula, and
 * what remains without one must be keys. It writes straight into the private members of the Track
 * under construction. At turns seconds into laps of the span and feeds them to the sine, the spin,
 * the noise or the curve.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace engine {
namespace {

float ReadNumber(const Node& line, std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be a number, so 3s fails; from_chars would also accept inf and nan, hence
  // isfinite.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    line.Fail("{}: expected a number, not \"{}\"", line.key, word);
  }
  return number;
}

Vec3 ReadColor(const Node& line, std::string_view word) {
  unsigned rgb = 0;
  if (word.size() != 6 || std::from_chars(word.begin(), word.end(), rgb, 16).ptr != word.end()) {
    line.Fail("{}: expected a colour such as ffd080, not \"{}\"", line.key, word);
  }
  // ffd080 gives 255, 208 and 128, so about 1, 0.82 and 0.5.
  return Vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
}

/// Drifts between 0 and 1, reaching a new level at each whole number. It is a hash and draws nothing from
/// the game's chance, so that adding a lamp to a scene changes no puzzle.
float Noise(double position, float seed) {
  const auto level = [seed](double cell) {
    auto bits =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(cell)) ^ std::bit_cast<std::uint32_t>(seed);
    // The + 1 keeps 0 from staying 0 through the rounds, as it would for cell 0 under seed 0.
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x9e3779b1 + 1;
    return static_cast<float>(bits >> 16) / 0xffff;
  };
  const double cell = std::floor(position);
  return glm::mix(level(cell), level(cell + 1),
                  glm::smoothstep(0.f, 1.f, static_cast<float>(position - cell)));
}

}  // namespace

std::vector<TimedWord> ReadWords(const Node& line) {
  std::vector<TimedWord> words;
  std::istringstream text(line.Text());
  for (std::string word; text >> word;) {
    const size_t pin = word.find('@');
    words.push_back({word.substr(0, pin)});
    if (pin != std::string::npos) words.back().time = ReadNumber(line, word.substr(pin + 1));
  }
  return words;
}

class TrackParser {
 public:
  TrackParser(Track& track, const Node& line, Property property)
      : track_(track), line_(line), property_(property), words_(ReadWords(line)) {}

  void Parse() {
    // Before the keys, which need to know the length to spread over and whether it repeats.
    if (const auto period = TakeOption("every")) track_.span_ = {*period, true};
    track_.phase_ = TakeOption("phase").value_or(0);
    const bool moves = TakeFormula() || ReadKeys() > 1;
    if (moves && track_.span_.seconds <= 0) Fail("it needs a length: every, or loop or once in a state");
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const { line_.Fail("{}: {}", line_.key, what); }

  /// Takes "NAME NUMBER" out of the line.
  std::optional<float> TakeOption(std::string_view name) {
    const auto found = std::ranges::find(words_, name, &TimedWord::word);
    if (found == words_.end()) return std::nullopt;
    if (found + 1 == words_.end()) Fail(fmt::format("expected a number after \"{}\"", name));
    const float number = ReadNumber(line_, found[1].word);
    words_.erase(found, found + 2);
    return number;
  }

  bool TakeFormula() {
    using enum Track::Form;
    for (const auto& [name, form] : {std::pair{"wave", kWave}, {"spin", kSpin}, {"flicker", kFlicker}}) {
      // Only a number can follow a formula; for a sprite, `wave` stays a plain word and may be its
      // name.
      const std::optional<float> amount = IsNumber(property_) ? TakeOption(name) : std::nullopt;
      if (!amount) continue;
      track_.form_ = form;
      track_.amount_ = *amount;
      // `wave 0.1` swings an angle around 0 but a scale around 1, from 0.9 to 1.1.
      track_.around_ = TakeOption("around").value_or(Neutral(property_));
      if (!words_.empty()) Fail(fmt::format("\"{}\" does not go with {}", words_.front().word, name));
      return true;
    }
    return false;
  }

  size_t ReadKeys() {
    std::vector<Curve::Key> keys;
    std::vector<std::optional<float>> pins;
    Easing easing = Steps(property_) ? Easing::kStep : Easing::kSmooth;
    for (const auto& [word, time] : words_) {
      if (const auto named = Steps(property_) ? std::nullopt : EasingNamed(word)) {
        // Holds for the keys after it until the next such word: in `0 out 30 0`, both 30 and the
        // last 0 use it.
        easing = *named;
      } else {
        keys.push_back({0, ReadValue(word), easing});
        pins.push_back(time);
      }
    }
    if (keys.empty()) Fail("expected a value");
    const size_t count = keys.size();
    // `0 30 0` in a loop ends where it began, so the curve can run on through the seam.
    const bool closed = track_.span_.repeats && keys.front().value == keys.back().value;
    if (Steps(property_)) {
      // A closing key gives the last one its share of the time.
      keys.push_back(keys.back());
      pins.emplace_back();
    }
    Spread(keys, pins);
    track_.curve_ = Curve(std::move(keys), closed);
    // Without the closing key, so that one sprite alone does not count as moving.
    return count;
  }

  Vec3 ReadValue(const std::string& word) {
    switch (property_) {
      case Property::kColor:
        return ReadColor(line_, word);
      case Property::kSprite:
        track_.sprites_.push_back(word);
        return Vec3(track_.sprites_.size() - 1);
      case Property::kShown:
        if (word != "on" && word != "off") Fail(fmt::format("expected on or off, not \"{}\"", word));
        return Vec3(word == "on");
      default:
        return Vec3(ReadNumber(line_, word));
    }
  }

  /// Gives each key its time: its pin, or an even share of the way between two pins.
  void Spread(std::vector<Curve::Key>& keys, std::vector<std::optional<float>>& pins) const {
    const float length = track_.span_.seconds;
    // The front comes first: a single key is also the back, and so lands at 0 and not at the end.
    pins.front() = pins.front().value_or(0);
    pins.back() = pins.back().value_or(length);
    size_t pinned = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!pins[i]) continue;
      if (*pins[i] < *pins[pinned] || *pins[i] < 0 || *pins[i] > length) {
        Fail(fmt::format("the times must rise from 0 to at most {}", length));
      }
      for (size_t between = pinned + 1; between < i; ++between) {
        keys[between].time = glm::mix(*pins[pinned], *pins[i], float(between - pinned) / float(i - pinned));
      }
      keys[i].time = *pins[i];
      pinned = i;
    }
  }

  Track& track_;
  const Node& line_;
  Property property_;
  std::vector<TimedWord> words_;
};

Track::Track(const Node& line, Property property, Span span) : span_(span) {
  TrackParser(*this, line, property).Parse();
}

Vec3 Track::At(double seconds) const {
  // Without a length there is only a single key to show, since the parser turns down anything that
  // moves.
  if (span_.seconds <= 0) return curve_.At(0);
  double laps = seconds / span_.seconds;
  // A span that does not repeat stops at lap 1, and the phase is added after that. With `every 2`
  // and `phase 0.25`, second 5 is lap 2.75, and keys are read at 0.75 * 2 = 1.5.
  laps = (span_.repeats ? laps : std::min(laps, 1.0)) + phase_;
  switch (form_) {
    case Form::kWave:
      return Vec3(static_cast<float>(around_ + amount_ * std::sin(2 * std::numbers::pi * laps)));
    case Form::kSpin:
      // Laps are not wrapped here: `spin 360 every 2` around 0 is at 540 after 3 seconds.
      return Vec3(static_cast<float>(around_ + amount_ * laps));
    case Form::kFlicker:
      // Dips from `around` by up to the amount. The phase is also the seed, so flickers of
      // different phases do not run alike.
      return Vec3(around_ - amount_ * Noise(laps, phase_));
    default:
      return curve_.At(static_cast<float>(span_.repeats ? laps - std::floor(laps) : laps) * span_.seconds);
  }
}

}  // namespace engine
