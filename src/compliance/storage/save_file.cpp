/*
 * Stores keyed values behind one interface with two implementations: one hands each call to the
 * engine's preferences, the other keeps everything as text in a map. AntiSaveSystem picks the file
 * in use, which is a single shared slot.
 */
#include "compliance/storage/save_file.h"

#include "engine/storage/preferences.h"
#include "framework/base/number_text.h"

namespace compliance {
namespace {

engine::Preferences& Stored() { return engine::Shared<engine::Preferences>(); }

// The one slot that SaveFile and SetCustomSaveFile share; it may be empty.
std::shared_ptr<AntiBaseSaveFile>& CurrentFile() {
  return engine::Shared<std::shared_ptr<AntiBaseSaveFile>>();
}

}  // namespace

void AntiSaveFileForPreferences::SetStringImplement(Key key, const std::string& value) {
  Stored().SetString(key, value);
}

std::string AntiSaveFileForPreferences::GetStringImplement(Key key, const std::string& fallback) const {
  return Stored().GetString(key, fallback);
}

void AntiSaveFileForPreferences::SetFloatImplement(Key key, float value) { Stored().SetFloat(key, value); }

float AntiSaveFileForPreferences::GetFloatImplement(Key key, float fallback) const {
  return Stored().GetFloat(key, fallback);
}

void AntiSaveFileForPreferences::SetIntImplement(Key key, int value) { Stored().SetInt(key, value); }

int AntiSaveFileForPreferences::GetIntImplement(Key key, int fallback) const {
  return Stored().GetInt(key, fallback);
}

void AntiSaveFileForPreferences::SaveNowImplement() { Stored().Flush(); }

std::string AntiDictionarySaveFile::GetStringImplement(Key key, const std::string& fallback) const {
  // at() throws for an unknown key, so HasData has to come first.
  return HasData(key) ? cacheData.at(key) : fallback;
}

void AntiDictionarySaveFile::SetFloatImplement(Key key, float value) {
  // Numbers share the map with texts, so they are converted on the way in and back again in the
  // getters.
  CacheValue(key, framework::FloatToText(value));
}

float AntiDictionarySaveFile::GetFloatImplement(Key key, float fallback) const {
  return HasData(key) ? framework::TextToFloat(cacheData.at(key)) : fallback;
}

int AntiDictionarySaveFile::GetIntImplement(Key key, int fallback) const {
  return HasData(key) ? framework::TextToInt(cacheData.at(key)) : fallback;
}

AntiBaseSaveFile& AntiSaveSystem::SaveFile() {
  // Preferences are chosen on first use, so a custom file can be set before or after that.
  if (!CurrentFile()) CurrentFile() = std::make_shared<AntiSaveFileForPreferences>();
  return *CurrentFile();
}

void AntiSaveSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
  // Values are not carried over from the old file, nor is it saved here. Passing null brings the
  // preferences back at the next SaveFile call. A reference obtained earlier from SaveFile may
  // dangle afterwards, so don't keep one.
  CurrentFile() = std::move(file);
}

}  // namespace compliance
