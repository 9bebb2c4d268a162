/*
 * Keeps two shared places for stores, default and global, each with a dispatcher that stays the
 * same while its stores change. Setting a store disposes the old one, moves the dispatcher over
 * and then takes ownership.
 */
#include "framework/save/save_data_manager.h"

#include "framework/save/preferences_save_data.h"

namespace framework {
namespace {

/// A place that one store after another fills.
struct Seat {
  std::shared_ptr<BaseSaveData> store;
  SaveEventDispatcher events;

  void Give(std::shared_ptr<BaseSaveData> successor) {
    // Giving the same store again must not dispose it.
    if (store && store != successor) store->Dispose();
    // This must precede the move, which leaves successor null.
    events.Internal_Register(successor.get());
    store = std::move(successor);
  }
};

struct Seats {
  Seat m_defalut;
  Seat m_global;
};

}  // namespace

BaseSaveData& SaveDataManager::Default() {
  std::shared_ptr<BaseSaveData>& store = Shared<Seats>().m_defalut.store;
  if (!store) store = MakeSaveData<SaveDataForPreferences>();
  return *store;
}

void SaveDataManager::SetDefault(std::shared_ptr<BaseSaveData> store) {
  Shared<Seats>().m_defalut.Give(std::move(store));
}

BaseSaveData& SaveDataManager::Global() {
  const std::shared_ptr<BaseSaveData>& store = Shared<Seats>().m_global.store;
  // The fallback is not stored, so until a global store is set this follows each change of
  // default.
  return store ? *store : Default();
}

void SaveDataManager::SetGlobal(std::shared_ptr<BaseSaveData> store) {
  Shared<Seats>().m_global.Give(std::move(store));
}

SaveEventDispatcher& SaveDataManager::defaultEvent() { return Shared<Seats>().m_defalut.events; }

SaveEventDispatcher& SaveDataManager::globalEvent() { return Shared<Seats>().m_global.events; }

}  // namespace framework
