#pragma once

#include "framework/save/slot_description_data.h"

namespace framework {

/// Saves, loads and deletes the default store's slot files, and keeps their descriptions in step.
/// Each operation raises its events first and calls its own callback last.
class SaveSlotManager {
 public:
  struct SlotEvents {
    SlotEvent OnSlotChangedHandle;
    SlotEvent OnSlotSaveSuccessHandle;
    SlotErrorEvent OnSlotSaveFailHandle;
    SlotEvent OnSlotLoadSuccessHandle;
    SlotErrorEvent OnSlotLoadFailHandle;
    SlotEvent OnSlotDeleteSuccessHandle;
    SlotErrorEvent OnSlotDeleteFailHandle;
  };
  static SlotEvents& Events() { return Shared<SlotEvents>(); }

  /// Takes the store that holds the descriptions, and disposes the one before.
  static void Init(std::shared_ptr<BaseSaveData> store);
  static bool IsEnable();
  /// Null while there is no such store.
  static framework::SlotDescriptionData* SlotDescriptionData();

  static void SaveSlot(const std::string& slot, const std::optional<SlotParamData>& data,
                       SuccessHandle success = {}, ErrorHandle fail = {});
  static void LoadSlot(const std::string& slot, SuccessHandle success = {}, ErrorHandle fail = {});
  static void DeleteSlot(const std::string& slot, SuccessHandle success = {}, ErrorHandle fail = {});
  static bool HasSlot(const std::string& slot);
  static void SlotChanged(const std::string& slot) { Events().OnSlotChangedHandle(slot); }
};

}  // namespace framework
