#include "engine/text/layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/text/shaped.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its tables by offsets, so the leak checker takes the font cache for lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

/// A fitted text shrinks by this factor at a time, down to a share of its size.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.3f;
/// How far the baseline lies below the middle of its line, in font sizes. It centres mixed-case letters.
constexpr float kBaselineDrop = 0.33f;
/// A last line that holds one character, or one with its full stop or another mark after it, is left
/// hanging; so is one short word alone in a script that spaces its words. The lines above are narrowed a
/// step at a time, down to a share of the box, to give it company.
constexpr float kNarrowStep = 0.96f;
constexpr float kNarrowestShare = 0.75f;
constexpr int kShortWord = 5;

bool SpacesWords(gunichar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC ||
         script == G_UNICODE_SCRIPT_GREEK;
}

bool IsHanging(std::string_view line) {
  int letters = 0;
  int words = 0;
  bool spaced = true;
  bool in_word = false;
  for (const char* point = line.data(); point < line.data() + line.size(); point = g_utf8_next_char(point)) {
    const gunichar character = g_utf8_get_char(point);
    const bool space = g_unichar_isspace(character);
    if (!space && !in_word) ++words;
    in_word = !space;
    if (!space && !g_unichar_ispunct(character) && !g_unichar_ismark(character)) {
      ++letters;
      spaced = spaced && SpacesWords(character);
    }
  }
  return letters == 1 || (letters > 0 && letters <= kShortWord && words == 1 && spaced);
}

struct Typeface {
  const char* families;
  const char* language;
};

/// In the order of Font.
constexpr Typeface kTypefaces[] = {{"Andika,Noto Sans CJK SC", "en"},
                                   {"Noto Sans CJK SC,Andika", "zh-cn"},
                                   {"Noto Sans CJK TC,Andika", "zh-tw"},
                                   {"Noto Sans CJK JP,Andika", "ja"},
                                   {"Noto Sans CJK KR,Andika", "ko"}};

float Pixels(int units) { return static_cast<float>(pango_units_to_double(units)); }

/// Without hinting, letters keep their places at every scale.
struct Typesetter {
  Typesetter() {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
  }

  Owned<PangoContext, g_object_unref> context{
      pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

/// Korean leaves spaces between its words, and readers expect lines to break at them rather than
/// between two syllables of a word, as they may in Chinese and Japanese.
void KeepWordsWhole(PangoAttrList* list, std::string_view text) {
  const auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
  for (size_t begin = 0; begin < text.size();) {
    if (is_space(text[begin])) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < text.size() && !is_space(text[end])) ++end;
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(begin);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, whole);
    begin = end;
  }
}

void SetAttributes(PangoLayout* layout, const Markup& markup, const Typeface& typeface) {
  const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  pango_attr_list_insert(list.get(), pango_attr_language_new(pango_language_from_string(typeface.language)));
  pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
  if (std::string_view(typeface.language) == "ko") KeepWordsWhole(list.get(), markup.text);
  for (const Markup::Span& span : markup.spans) {
    const auto cover = [&](PangoAttribute* attribute) {
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      pango_attr_list_change(list.get(), attribute);
    };
    if (span.tag == Markup::Tag::kBold) cover(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.tag == Markup::Tag::kLink) cover(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (span.tag == Markup::Tag::kColor) {
      const glm::ivec4 color = span.color * 65535.f;
      cover(pango_attr_foreground_new(color.r, color.g, color.b));
      // To Pango an alpha of 0 means "not given".
      cover(pango_attr_foreground_alpha_new(std::max(color.a, 1)));
    }
  }
  pango_layout_set_attributes(layout, list.get());
}

const Typeface& TypefaceOf(const TextStyle& style) { return kTypefaces[static_cast<size_t>(style.font)]; }

void SetFont(PangoLayout* layout, const TextStyle& style, float size) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  const std::string families = std::string(style.title ? "Lobster Two," : "") + TypefaceOf(style).families;
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(),
                                    style.bold || style.title ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : shaped_(std::make_unique<Shaped>()) {
  const Markup& markup = shaped_->markup = Markup::Parse(text, style.rich);
  shaped_->layout.reset(pango_layout_new(Shared<Typesetter>().context.get()));
  PangoLayout* layout = shaped_->layout.get();
  pango_layout_set_text(layout, markup.text.data(), static_cast<int>(markup.text.size()));
  SetAttributes(layout, markup, TypefaceOf(style));
  if (style.wrap && style.box.x > 0) pango_layout_set_width(layout, pango_units_from_double(style.box.x));

  // A word is cut in two only when nothing else helps: a label that may shrink tries that first.
  const bool shrinks = style.fit && (style.box.y > 0 || !style.wrap);
  pango_layout_set_wrap(layout, shrinks ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
  SetAt(std::max(style.size, 1.f), style);
  if (shrinks) ShrinkToFit(style);
  if (style.balance && style.wrap && style.box.x > 0) KeepLastLineCompany(style);

  for (const Shaped::Row& row : shaped_->rows) {
    const size_t start = row.line->start_index;
    lines_.push_back({markup.source_offsets[start], markup.text.substr(start, row.line->length)});
  }
}

TextLayout::~TextLayout() = default;

void TextLayout::SetAt(float font_size, const TextStyle& style) {
  font_size_ = font_size;
  SetFont(shaped_->layout.get(), style, font_size);
  const float pitch = shaped_->pitch = font_size * std::max(style.line_spacing, 0.1f);

  shaped_->rows.clear();
  extent_ = {0, 0};
  for (GSList* item = pango_layout_get_lines_readonly(shaped_->layout.get()); item; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    const float baseline = extent_.y + pitch / 2 + font_size * kBaselineDrop;
    shaped_->rows.push_back({line, {0, baseline}, Pixels(logical.width)});
    extent_ = {std::max(extent_.x, Pixels(logical.width)), extent_.y + pitch};
  }
  for (Shaped::Row& row : shaped_->rows) row.origin.x = (extent_.x - row.width) * ShareBefore(style.align);
}

bool TextLayout::Fits(const TextStyle& style) const {
  // The space above the first line and below the last may stick out.
  const Vec2 needed{extent_.x, extent_.y - shaped_->pitch + font_size_};
  const auto within = [](float length, float room) { return room <= 0 || length <= room + 0.5f; };
  return within(needed.x, style.box.x) && within(needed.y, style.box.y);
}

void TextLayout::ShrinkToFit(const TextStyle& style) {
  const float smallest = font_size_ * kSmallestShare;
  while (!Fits(style) && font_size_ * kShrinkStep >= smallest) SetAt(font_size_ * kShrinkStep, style);
  if (Fits(style)) return;
  pango_layout_set_wrap(shaped_->layout.get(), PANGO_WRAP_WORD_CHAR);
  SetAt(font_size_, style);
}

bool TextLayout::HasHangingLastLine() const {
  const std::vector<Shaped::Row>& rows = shaped_->rows;
  if (rows.size() < 2) return false;
  const std::string& text = shaped_->markup.text;
  const PangoLayoutLine& last = *rows.back().line;
  // A line that the text itself begins is meant to be short.
  if (last.start_index == 0 || text[last.start_index - 1] == '\n') return false;
  return IsHanging(std::string_view(text).substr(last.start_index, last.length));
}

void TextLayout::KeepLastLineCompany(const TextStyle& style) {
  if (!HasHangingLastLine()) return;
  PangoLayout* layout = shaped_->layout.get();
  const size_t lines = shaped_->rows.size();
  for (float width = style.box.x * kNarrowStep; width >= style.box.x * kNarrowestShare;
       width *= kNarrowStep) {
    pango_layout_set_width(layout, pango_units_from_double(width));
    SetAt(font_size_, style);
    // Narrower lines that take one more line to say it are no better.
    if (shaped_->rows.size() == lines && !HasHangingLastLine()) return;
    if (shaped_->rows.size() > lines) break;
  }
  pango_layout_set_width(layout, pango_units_from_double(style.box.x));
  SetAt(font_size_, style);
}

const TextLayout::Shaped::Row& TextLayout::Shaped::RowAt(float y) const {
  return rows[static_cast<size_t>(std::clamp<float>(y / pitch, 0, rows.size() - 1))];
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  if (point.y < 0 || point.y > extent_.y) return std::nullopt;
  const Shaped::Row& row = shaped_->RowAt(point.y);
  int index = 0;
  int trailing = 0;
  if (!pango_layout_line_x_to_index(row.line, pango_units_from_double(point.x - row.origin.x), &index,
                                    &trailing)) {
    return std::nullopt;
  }
  const auto at = static_cast<size_t>(index);
  for (const Markup::Span& span : shaped_->markup.spans) {
    if (span.tag == Markup::Tag::kLink && span.begin <= at && at < span.end) return span.link;
  }
  return std::nullopt;
}

Vec2 TextLayout::CaretAt(size_t offset) const {
  const std::vector<size_t>& offsets = shaped_->markup.source_offsets;
  const auto index = std::ranges::lower_bound(offsets, std::min(offset, offsets.back())) - offsets.begin();
  int line = 0;
  int x = 0;
  pango_layout_index_to_line_x(shaped_->layout.get(), static_cast<int>(index), false, &line, &x);
  return {shaped_->rows[line].origin.x + Pixels(x), (line + 0.5f) * shaped_->pitch};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
  const Shaped::Row& row = shaped_->RowAt(point.y);
  int index = 0;
  int trailing = 0;
  pango_layout_line_x_to_index(row.line, pango_units_from_double(point.x - row.origin.x), &index, &trailing);
  const char* text = shaped_->markup.text.c_str();
  return shaped_->markup.source_offsets[g_utf8_offset_to_pointer(text + index, trailing) - text];
}

}  // namespace engine
