/*
 * Splits a source text into plain text, the spans its tags cover, and a map from plain bytes back
 * to source bytes. Parse walks the source once, offering each position to TakeTag, which opens or
 * closes a span; whatever is not taken as a tag is copied as a character. Spans are measured in
 * bytes of the plain text built so far.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

using Tag = Markup::Tag;

constexpr size_t kStillOpen = std::string::npos;
constexpr size_t kLongestTag = 256;
constexpr std::string_view kReplacementCharacter = "\uFFFD";

std::optional<Tag> TagNamed(std::string_view name) {
  if (name == "b") return Tag::kBold;
  if (name == "color") return Tag::kColor;
  if (name == "link") return Tag::kLink;
  return std::nullopt;
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  unsigned rgba = 0;
  // Parsing stops at the first character that is not a hex digit, so anything short of the end is
  // refused.
  if (std::from_chars(hex.data() + 1, hex.end(), rgba, 16).ptr != hex.end()) return std::nullopt;
  // Six digits get an opaque alpha: #ff8000 becomes ff8000ff.
  if (hex.size() == 7) rgba = rgba << 8 | 0xff;
  return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.f;
}

bool Open(Markup& markup, std::string_view name, std::string_view value) {
  const std::optional<Tag> tag = TagNamed(name);
  // Bold must come without a value, the other tags with one.
  if (!tag || (tag == Tag::kBold) != value.empty()) return false;
  if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) {
    value = value.substr(1, value.size() - 2);
  }
  // White also stands in for tags without a colour, so that only a bad colour fails the check
  // below.
  const std::optional<Color> color = tag == Tag::kColor ? ParseColor(value) : kWhite;
  if (!color) return false;
  markup.spans.push_back(
      {*tag, markup.text.size(), kStillOpen, *color, std::string(tag == Tag::kLink ? value : "")});
  return true;
}

bool Close(Markup& markup, std::string_view name) {
  // Searching backwards closes the latest open span of that kind. Spans of other kinds may stay
  // open, so they can overlap.
  const auto span = std::find_if(markup.spans.rbegin(), markup.spans.rend(), [&](const Markup::Span& open) {
    return open.end == kStillOpen && open.tag == TagNamed(name);
  });
  if (span == markup.spans.rend()) return false;
  span->end = markup.text.size();
  return true;
}

/// Applies the tag at the start of `rest` and gives its length; 0 when there is none.
size_t TakeTag(Markup& markup, std::string_view rest) {
  const size_t end = rest.starts_with('<') ? rest.substr(0, kLongestTag).find('>') : rest.npos;
  if (end == rest.npos) return 0;
  const std::string_view inside = rest.substr(1, end - 1);
  const size_t equals = inside.find('=');
  const std::string_view value = equals == inside.npos ? "" : inside.substr(equals + 1);
  const bool known = inside.starts_with('/') ? Close(markup, inside.substr(1))
                                             : Open(markup, inside.substr(0, equals), value);
  return known ? end + 1 : 0;
}

/// The first character of `rest`; empty when its bytes are not UTF-8.
std::string_view FirstCharacter(std::string_view rest) {
  // A character cut off by the end of the text gives a shorter piece, which fails validation.
  const std::string_view character = rest.substr(0, g_utf8_skip[static_cast<unsigned char>(rest[0])]);
  return g_utf8_validate_len(character.data(), character.size(), nullptr) ? character : "";
}

}  // namespace

Markup Markup::Parse(std::string_view source, bool read_tags) {
  Markup markup;
  for (size_t at = 0; at < source.size();) {
    if (const size_t length = read_tags ? TakeTag(markup, source.substr(at)) : 0) {
      at += length;
      continue;
    }
    const std::string_view character = FirstCharacter(source.substr(at));
    markup.text += character.empty() ? kReplacementCharacter : character;
    // Every byte of a character maps to its start in the source: "<b>é</b>" gives the offsets 3, 3
    // and, from the final entry, 9.
    markup.source_offsets.resize(markup.text.size(), at);
    // A bad byte is skipped alone, so reading resumes at the next one.
    at += std::max<size_t>(character.size(), 1);
  }
  markup.source_offsets.push_back(source.size());
  // Unclosed spans hold the largest size_t, so the minimum ends them with the text.
  for (Span& span : markup.spans) span.end = std::min(span.end, markup.text.size());
  return markup;
}

}  // namespace engine
