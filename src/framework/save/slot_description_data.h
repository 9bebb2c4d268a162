#pragma once

#include <map>

#include "framework/save/sub_save_data.h"

namespace framework {

/// What a list of slots shows for one of them.
struct SlotParamData {
  std::shared_ptr<const Picture> icon;
  std::string info;
};

/// A description and a picture for each slot. The descriptions are saved in the owner, under one key.
class SlotDescriptionData : public SubSaveData {
 public:
  static constexpr const char* SLOT_DESCRIPTION_KEY = "SlotDescription";

  /// Both save the owner at once if they change anything. An empty description changes nothing.
  void SaveSlotParam(const std::string& slot, const std::string& info);
  void DeleteSlotParam(const std::string& slot);

  bool HasSlotParam(const std::string& slot) const { return _slotDatas && _slotDatas->contains(slot); }
  /// The description, or the empty text.
  std::string GetSlotParam(const std::string& slot) const;
  std::optional<SlotSaveParam> GetSlotSaveParam(const std::string& slot) const;
  /// Nothing for a slot without a description.
  std::optional<SlotParamData> GetSlotParamData(const std::string& slot) const;
  int ExistSlotCount() const { return _slotDatas ? static_cast<int>(_slotDatas->size()) : 0; }

  /// Reads the picture of one described slot, or of all, anew.
  void ReloadSlotParam(const std::string& slot);
  void CacheSlotSaveParams();

 protected:
  void OnLoadAfterHandle(const std::string&) override;
  void OnSaveBeforeHandle(const std::string&) override;

 private:
  using Descriptions = std::map<std::string, std::string>;

  /// Unset until there is a load or a description, so that an early save does not blank the stored ones.
  std::optional<Descriptions> _slotDatas;
  std::map<std::string, SlotSaveParam> _cacheSlotSaveParams;
};

}  // namespace framework
