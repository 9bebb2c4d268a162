#include "framework/text/font_module.h"

#include <algorithm>

#include "engine/text/label.h"
#include "framework/base/instance.h"

namespace framework {
namespace {

/// The entry at an index, or the last where there are too few. Null for an empty list.
template <class T>
const T* EntryOrLast(const std::vector<T>& list, int index) {
  return list.empty() ? nullptr : &list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// One of a language's fonts for rich labels, if the current module has that font.
const FontModuleForPro::FontAssetData* RichFont(LanguageId language, int index) {
  const auto* module = dynamic_cast<const FontModuleForPro*>(FontModule::Instance());
  const auto* data = module ? module->GetFontByLanguage(language, index) : nullptr;
  return data && data->asset ? data : nullptr;
}

}  // namespace

FontModule* FontModule::Instance() { return InstanceOf<FontModule>().get(); }

void FontModule::OnInitHandle() {
  InstanceOf<FontModule>() = this;
  fontDatas.clear();
  for (const FontData& data : otherFontDatas) {
    if (!fontDatas.emplace(data.languageId, data).second) log::Error("Font重复!");
  }
}

const FontModule::FontData& FontModule::GetFontData(LanguageId language) const {
  const auto found = fontDatas.find(language);
  return found == fontDatas.end() ? defaultFontData : found->second;
}

void FontModule::VerifyFont(Label& label, LanguageId language) {
  if (const FontModule* module = Instance())
    label.font = module->GetFontByLanguage(language).value_or(label.font);
}

const FontModuleForPro::FontAssetData* FontModuleForPro::GetFontByLanguage(LanguageId language,
                                                                           int index) const {
  const auto found = std::ranges::find(proFonts, language, &FontDataForPro::id);
  return found == proFonts.end() ? nullptr : EntryOrLast(found->datas, index);
}

void FontModuleForPro::VerifyFont(Label& label, LanguageId language) {
  if (const FontAssetData* data = RichFont(language, 0)) label.font = *data->asset;
}

void FontModuleForPro::VerifyFont(Label& label, int index, int preset_index, float font_size,
                                  float line_spacing, LanguageId language) {
  const FontAssetData* data = RichFont(language, index);
  if (!data) return;
  label.font = *data->asset;
  label.size = font_size;
  label.line_spacing = line_spacing;
  if (const TextEffects* preset = EntryOrLast(data->materialPreset, preset_index)) label.effects = *preset;
}

void UseLanguageFont(Label& label, LanguageId language) {
  if (label.rich) {
    FontModuleForPro::VerifyFont(label, language);
  } else {
    FontModule::VerifyFont(label, language);
  }
}

COMPONENTS(FontModule, FontModuleForPro)

}  // namespace framework
