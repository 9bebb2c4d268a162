#pragma once

#include <map>

#include "engine/text/style.h"
#include "framework/base/base_object.h"
#include "framework/text/language.h"

namespace engine {
class Label;
}

namespace framework {

/// Knows the font of each language. The module that was set up last is the one that labels ask; in a scene
/// without one, they keep the fonts that they have.
class FontModule : public VaroModule {
 public:
  struct FontData {
    LanguageId languageId = LanguageId::ChineseSimplified;
    std::optional<Font> font;
    FIELDS(languageId, font)
  };

  /// For languages that have no entry.
  FontData defaultFontData;
  std::vector<FontData> otherFontDatas;
  FIELDS(defaultFontData, otherFontDatas)

  static FontModule* Instance();
  /// Gives a plain label the font of a language.
  static void VerifyFont(Label& label, LanguageId language);

  const FontData& GetFontData(LanguageId language) const;
  std::optional<Font> GetFontByLanguage(LanguageId language) const { return GetFontData(language).font; }

 protected:
  void OnInitHandle() override;

 private:
  std::map<LanguageId, FontData> fontDatas;
};

/// Also knows the fonts for rich labels: several to a language, each with effects that suit it.
/// An index past the end of a list stands for its last entry.
class FontModuleForPro : public FontModule {
 public:
  struct FontAssetData {
    std::optional<Font> asset;
    std::vector<TextEffects> materialPreset;
    FIELDS(asset, materialPreset)
  };
  struct FontDataForPro {
    LanguageId id = LanguageId::ChineseSimplified;
    std::vector<FontAssetData> datas;
    FIELDS(id, datas)
  };

  std::vector<FontDataForPro> proFonts;
  MORE_FIELDS(FontModule, proFonts)

  /// Gives a rich label the first font of a language.
  static void VerifyFont(Label& label, LanguageId language);
  /// Gives it one of the language's fonts, one of that font's presets, a size and a spacing.
  static void VerifyFont(Label& label, int index, int preset_index, float font_size, float line_spacing,
                         LanguageId language);

  using FontModule::GetFontByLanguage;
  /// Null when the language has no fonts.
  const FontAssetData* GetFontByLanguage(LanguageId language, int index) const;
};

/// Gives a label of either kind the font of a language, from the module that serves that kind.
void UseLanguageFont(Label& label, LanguageId language);

}  // namespace framework
