/*
 * Keeps slot descriptions in a map that travels as JSON under one key of the owner, and slot
 * pictures in a separate cache filled by callbacks. Loading the owner replaces the map and
 * refreshes the pictures; saving it writes the map back first.
 */
#include "framework/save/slot_description_data.h"

#include <nlohmann/json.hpp>

namespace framework {

void SlotDescriptionData::SaveSlotParam(const std::string& slot, const std::string& info) {
  if (info.empty()) return;
  if (!_slotDatas) _slotDatas.emplace();
  (*_slotDatas)[slot] = info;
  ReloadSlotParam(slot);
  SaveNow();
}

void SlotDescriptionData::DeleteSlotParam(const std::string& slot) {
  if (!HasSlotParam(slot)) return;
  _slotDatas->erase(slot);
  _cacheSlotSaveParams.erase(slot);
  SaveNow();
}

std::string SlotDescriptionData::GetSlotParam(const std::string& slot) const {
  return HasSlotParam(slot) ? _slotDatas->at(slot) : std::string();
}

std::optional<SlotSaveParam> SlotDescriptionData::GetSlotSaveParam(const std::string& slot) const {
  const auto found = _cacheSlotSaveParams.find(slot);
  if (found == _cacheSlotSaveParams.end()) return std::nullopt;
  return found->second;
}

std::optional<SlotParamData> SlotDescriptionData::GetSlotParamData(const std::string& slot) const {
  if (!HasSlotParam(slot)) return std::nullopt;
  // A slot whose picture is not cached still gets its description, with a null icon.
  return SlotParamData{GetSlotSaveParam(slot).value_or(SlotSaveParam()).icon, GetSlotParam(slot)};
}

void SlotDescriptionData::ReloadSlotParam(const std::string& slot) {
  if (!HasSlotParam(slot)) return;
  Owner().Internal_LoadSlotSaveParam(
      slot, [this, slot](const SlotSaveParam& param) { _cacheSlotSaveParams[slot] = param; });
}

void SlotDescriptionData::CacheSlotSaveParams() {
  if (!_slotDatas) return;
  // Also drops pictures of slots that are no longer described.
  _cacheSlotSaveParams.clear();
  for (const auto& [slot, info] : *_slotDatas) ReloadSlotParam(slot);
}

void SlotDescriptionData::OnLoadAfterHandle(const std::string&) {
  // Text that gives no map becomes an empty one, so the map is set after every load and later
  // saves write it.
  _slotDatas = FromJson<Descriptions>(Owner().GetString(SLOT_DESCRIPTION_KEY)).value_or(Descriptions());
  CacheSlotSaveParams();
}

void SlotDescriptionData::OnSaveBeforeHandle(const std::string&) {
  if (_slotDatas) Owner().SetString(SLOT_DESCRIPTION_KEY, ToJson(*_slotDatas));
}

}  // namespace framework
