#pragma once

#include "framework/save/base_save_data.h"

namespace framework {

/// Repeats a store's events without their slot names, for listeners that must outlast a change of store.
class SaveEventDispatcher : public Referent {
 public:
  Signal<> OnReloadHandle;
  Signal<const std::string&> OnLoadFailHandle;
  Signal<> OnSavingHandle;
  Signal<> OnSaveEndHandle;
  Signal<> OnSaveSuccessHandle;
  Signal<const std::string&> OnSaveFailHandle;
  Signal<> OnDeleteSuccessHandle;
  Signal<const std::string&> OnDeleteErrorHandle;

  /// Listens to this store in place of the one before.
  void Internal_Register(BaseSaveData* store);
  void AddListener(BaseSaveData* store);
  void RemoveListener(BaseSaveData* store);

 private:
  struct Relay {
    Ref<BaseSaveData> store;
    std::function<void()> disconnect;
  };

  template <class... Reason>
  void Connect(BaseSaveData& store, Signal<const std::string&, Reason...>& from, Signal<Reason...>& to);

  Ref<BaseSaveData> _saveData;
  std::vector<Relay> relays_;
};

}  // namespace framework
