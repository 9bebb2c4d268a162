/*
 * Forwards the signals of a store to the dispatcher's own signals, dropping the slot name. Each
 * connection is recorded as a relay that knows how to undo itself, and registering a new store
 * undoes the old one's relays before connecting again.
 */
#include "framework/save/save_event_dispatcher.h"

namespace framework {

template <class... Reason>
void SaveEventDispatcher::Connect(BaseSaveData& store, Signal<const std::string&, Reason...>& from,
                                  Signal<Reason...>& to) {
  const auto id = from.Add(*this, [&to](const std::string&, Reason... reason) { to(reason...); });
  relays_.push_back({store, [&from, id] { from.Remove(id); }});
}

void SaveEventDispatcher::Internal_Register(BaseSaveData* store) {
  RemoveListener(_saveData.get());
  _saveData = store;
  AddListener(store);
}

void SaveEventDispatcher::AddListener(BaseSaveData* store) {
  // Registering null is allowed and leaves the dispatcher without a current store.
  if (!store) return;
  Connect(*store, store->OnSavingHandle, OnSavingHandle);
  Connect(*store, store->OnSaveEndHandle, OnSaveEndHandle);
  Connect(*store, store->OnSaveSuccessHandle, OnSaveSuccessHandle);
  Connect(*store, store->OnSaveErrorHandle, OnSaveFailHandle);
  Connect(*store, store->OnDeleteSuccessHandle, OnDeleteSuccessHandle);
  Connect(*store, store->OnDeleteErrorHandle, OnDeleteErrorHandle);
  Connect(*store, store->OnLoadSuccessHandle, OnReloadHandle);
  Connect(*store, store->OnLoadErrorHandle, OnLoadFailHandle);
}

void SaveEventDispatcher::RemoveListener(BaseSaveData* store) {
  for (const Relay& relay : relays_) {
    // Disconnecting touches a signal inside the store, so it is done only while that store exists.
    if (store && relay.store.get() == store) relay.disconnect();
  }
  // Relays of stores that are gone are dropped here too, without disconnecting.
  std::erase_if(relays_, [&](const Relay& relay) { return !relay.store || relay.store.get() == store; });
}

}  // namespace framework
