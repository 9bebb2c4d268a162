/*
 * Runs the load, save and delete cycles that backends share. A request stores its callbacks and
 * hands over to a virtual handler; the backend answers, perhaps before that returns, through
 * LoadDataSuccess, SaveFail and their like, which update the flags and tell blocks, events and
 * callbacks. _isLoading and _isSaving last until that report, and SaveDataNow turns back
 * meanwhile. An empty slot name stands for the main save.
 */
#include "framework/save/base_save_data.h"

#include <algorithm>

#include "framework/save/save_codec.h"

// A listener may replace the very store that is calling it. Each operation that calls listeners therefore
// holds on to the store until it returns.

namespace framework {

BaseSaveData::BaseSaveData(std::string user_id, std::shared_ptr<BaseSaveSetting> setting)
    : _saveSetting(setting ? std::move(setting) : std::make_shared<BaseSaveSetting>()),
      _userId(std::move(user_id)) {}

void BaseSaveData::Dispose() {
  _subSaveDatas.clear();
  OnDestroyHandle();
}

void BaseSaveData::Diagnose(log::Level level, fmt::string_view format, fmt::format_args args) const {
  // Tested before any formatting, so no text is built outside debug mode. With user id 7,
  // DeleteAll writes "[Debug Slot_7]:DeleteAll".
  if (!Setting().debugMode) return;
  log::Write(level, fmt::format("[Debug Slot_{0}]:{1}", _userId, fmt::vformat(format, args)));
}

// User id "7" turns "gold" into "7_gold", which keeps users of one backend apart; without an id
// the key stays "gold".
std::string BaseSaveData::ExchangeKey(const std::string& key) const {
  return _userId.empty() ? key : _userId + '_' + key;
}

void BaseSaveData::SetString(const std::string& key, const std::string& value) {
  const std::string exchanged = ExchangeKey(key);
  SetData(exchanged, value);
  LogInfo("SetString:key={0} value={1}", exchanged, value);
}

void BaseSaveData::SetFloat(const std::string& key, float value) {
  const std::string exchanged = ExchangeKey(key);
  SetData(exchanged, value);
  LogInfo("SetFloat:key={0} value={1}", exchanged, value);
}

void BaseSaveData::SetInt(const std::string& key, int value) {
  const std::string exchanged = ExchangeKey(key);
  SetData(exchanged, value);
  LogInfo("SetInt:key={0} value={1}", exchanged, value);
}

std::string BaseSaveData::GetString(const std::string& key, const std::string& fallback) const {
  return GetData(ExchangeKey(key), fallback);
}

float BaseSaveData::GetFloat(const std::string& key, float fallback) const {
  return GetData(ExchangeKey(key), fallback);
}

int BaseSaveData::GetInt(const std::string& key, int fallback) const {
  return GetData(ExchangeKey(key), fallback);
}

void BaseSaveData::DeleteKey(const std::string& key) {
  const std::string exchanged = ExchangeKey(key);
  if (!HasData(exchanged)) return;
  LogInfo("DeleteKey:key={0}", exchanged);
  DeleteData(exchanged);
}

void BaseSaveData::DeleteAll() {
  DeleteAllData();
  LogInfo("DeleteAll");
}

void BaseSaveData::LoadData(SuccessHandle success, ErrorHandle fail) {
  LoadData({}, std::move(success), std::move(fail));
}

void BaseSaveData::LoadData(const std::string& slot, SuccessHandle success, ErrorHandle fail) {
  const auto held = shared_from_this();
  // Flag and callbacks are set before the backend is called, because it may report the outcome
  // before it returns.
  _isLoading = true;
  _successHandle = std::move(success);
  _failHandle = std::move(fail);
  OnLoadDataHandle(slot);
}

void BaseSaveData::SetSaveData(const std::string& data) {
  log::Info("SetSaveData = {}", data);
  LoadDataSuccess(data, {});
}

void BaseSaveData::SetSaveData(const SaveValues& values) { SetSaveData(DictionaryToString(values)); }

void BaseSaveData::LoadDataSuccess(const std::string& data, const std::string& slot) {
  const auto held = shared_from_this();
  _isLoading = false;
  // The old value is kept for the failure path: damaged data in a first load leaves the store
  // unprepared, but after an earlier good load it stays prepared.
  const bool was_prepared = std::exchange(_hasDataPrepared, true);
  try {
    OnDataLoadedHandle(data, slot);
  } catch (const DamagedSave& damage) {
    _hasDataPrepared = was_prepared;
    return LoadDataFail(damage.what(), slot);
  }
  // Both callbacks are taken out before anyone is told, so a listener that starts another load
  // does not have its new callbacks cleared by this one.
  const SuccessHandle success = std::exchange(_successHandle, nullptr);
  _failHandle = nullptr;
  // Blocks come first: an automatic store saves in OnLoadDataSuccessHandle, and its blocks have
  // then already heard of the load.
  TellBlocks(&ISubSaveData::Internal_LoadDataAfter, slot);
  OnLoadDataSuccessHandle();
  OnLoadSuccessHandle(slot);
  CallIfSet(success, slot);
}

void BaseSaveData::LoadDataFail(const std::string& reason, const std::string& slot) {
  _isLoading = false;
  _successHandle = nullptr;
  // The member is emptied before the call, so the callback may itself start a new load and leave
  // its own handler there.
  CallIfSet(std::exchange(_failHandle, nullptr), slot, reason);
  OnLoadErrorHandle(slot, reason);
}

void BaseSaveData::SaveDataNow(const std::string& slot, const std::optional<SlotSaveParam>& param) {
  // A save asked for during a load or another save is dropped, not queued. An automatic store
  // keeps its dirty mark, which is cleared only in OnSaveDataNowHandle, and so tries again.
  if (IsBusy()) return;
  const auto held = shared_from_this();
  try {
    Saving(slot);
    TellBlocks(&ISubSaveData::Internal_SaveDataBefore, slot);
  } catch (const std::exception& error) {
    // A listener's mistake must not cost the save, nor leave the store busy for good.
    log::Error("{}", error.what());
  }
  OnSaveDataNowHandle(slot, param);
  TellBlocks(&ISubSaveData::Internal_SaveDataAfter, slot);
}

// A backend that works in steps may call this repeatedly: only the first call raises the event,
// until SaveEnd resets the flag.
void BaseSaveData::Saving(const std::string& slot) {
  if (!std::exchange(_isSaving, true)) OnSavingHandle(slot);
}

void BaseSaveData::SaveEnd(const std::string& slot) {
  if (std::exchange(_isSaving, false)) OnSaveEndHandle(slot);
}

void BaseSaveData::SaveSuccess(const std::string& slot) {
  // Ending the save first frees the store, so a listener of the outcome can already start the next
  // save.
  SaveEnd(slot);
  OnSaveSuccessHandle(slot);
  if (!slot.empty()) SaveSlotSuccess(slot);
}

void BaseSaveData::SaveFail(const std::string& reason, const std::string& slot) {
  SaveEnd(slot);
  OnSaveErrorHandle(slot, reason);
  if (!slot.empty()) SaveSlotFail(slot, reason);
}

void BaseSaveData::SaveSlotFail(const std::string& slot, const std::string& reason) const {
  CallIfSet(_slotSaveFailHandle, slot, reason);
}

bool BaseSaveData::RequireSlots(const std::string& slot, const ErrorHandle& fail) const {
  if (IsSupportSlot()) return true;
  const std::string reason = "该存档模块不支持槽!";
  CallIfSet(fail, slot, reason);
  log::Error("{}", reason);
  return false;
}

void BaseSaveData::SaveSlot(const std::string& slot, const std::optional<SlotSaveParam>& param,
                            SuccessHandle success, ErrorHandle fail) {
  // Refused before the members are touched, so the callbacks of an earlier slot save survive.
  if (!RequireSlots(slot, fail)) return;
  _slotSaveSuccessHandle = std::move(success);
  _slotSaveFailHandle = std::move(fail);
  SaveDataNow(slot, param);
}

void BaseSaveData::LoadSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail) {
  if (RequireSlots(slot, fail)) LoadData(slot, std::move(success), std::move(fail));
}

void BaseSaveData::DeleteSlot(const std::string& slot, SuccessHandle success, ErrorHandle fail) {
  const auto held = shared_from_this();
  _deleteSuccessHandle = std::move(success);
  _deleteFailHandle = std::move(fail);
  OnDeleteSlotHandle(slot);
}

void BaseSaveData::DeleteSuccess(const std::string& slot) {
  OnDeleteSuccessHandle(slot);
  CallIfSet(_deleteSuccessHandle, slot);
}

void BaseSaveData::DeleteFail(const std::string& reason, const std::string& slot) {
  OnDeleteErrorHandle(slot, reason);
  CallIfSet(_deleteFailHandle, slot, reason);
}

void BaseSaveData::Internal_LoadSlotSaveParam(const std::string& slot, const SlotParamHandle& callback) {
  OnLoadSlotSaveParamHandle(slot, callback);
}

void BaseSaveData::RegisterSubData(const std::shared_ptr<ISubSaveData>& block) {
  if (std::ranges::count(_subSaveDatas, block) > 0) return;
  block->Internal_Init(*this);
  _subSaveDatas.push_back(block);
  if (_hasDataPrepared) block->Internal_LoadDataAfter({});
}

bool BaseSaveData::IsSubDataDirty() const {
  return std::ranges::any_of(_subSaveDatas, &ISubSaveData::IsDirty);
}

void BaseSaveData::TellBlocks(void (ISubSaveData::*step)(const std::string&), const std::string& slot) const {
  // Walks a copy, since a block may register or unregister blocks in its step, which would
  // invalidate iterators of the member. The copy also keeps each block alive until the round ends.
  for (const auto& block : std::vector(_subSaveDatas)) (*block.*step)(slot);
}

}  // namespace framework
