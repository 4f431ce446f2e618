/*
 * Moves two sets of altar values between memory and the save store as text. Locks are loaded
 * through the field table or afresh for one kind, changed in memory through Lock and written back
 * by StoreLocks. The recent list has no copy in memory: Recent and PushRecent both read it through
 * ReadKind, which bounds what it finds.
 */
#include "army/altar/AltarRecord.h"

#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

constexpr StoredRule kLockRule{.saved = false, .low = 0, .high = 1};

// The lock number is one digit, so keys stay distinct: lock 1 of kind 12 is "locked112".
std::string LockKey(int j, int kind) { return "locked" + std::to_string(j) + std::to_string(kind); }
std::string RecentKey(int slot) { return "currentNum" + std::to_string(slot); }

}  // namespace

const StoredFields<AltarRecord>& AltarRecord::Fields() {
  static const StoredFields<AltarRecord> fields = [] {
    using R = AltarRecord;
    StoredFields<R> f("AltarRecord");
    f.Ints("locked0", &R::locked0, 0, kLockRule)
        .Ints("locked1", &R::locked1, 0, kLockRule)
        .Ints("locked2", &R::locked2, 0, kLockRule);
    return f;
  }();
  return fields;
}

void AltarRecord::Load() { Fields().Load(*this); }

// A number other than 0 or 1 picks locked2, and a kind out of range falls back to kind 0, so the
// index stays inside the array.
int& AltarRecord::Lock(int j, int kind) {
  UnitKindArray& locks = j == 0 ? locked0 : j == 1 ? locked1 : locked2;
  return locks[static_cast<size_t>(altar::IsKind(kind) ? kind : 0)];
}

int AltarRecord::Lock(int j, int kind) const { return const_cast<AltarRecord*>(this)->Lock(j, kind); }

int AltarRecord::LockCount(int kind) const { return Lock(0, kind) + Lock(1, kind) + Lock(2, kind); }

// An absent key reads as open; text that does not parse leaves the lock as it was.
void AltarRecord::ReadLocks(int kind) {
  if (!altar::IsKind(kind)) return;
  for (int j = 0; j < altar::kAwakenings; ++j) {
    // The load warned about a bad value once; here it is only brought back.
    if (auto value = ParseStoredInt(SaveStore::GetString(LockKey(j, kind), "0"))) {
      Lock(j, kind) = *value <= 0 ? 0 : 1;
    }
  }
}

void AltarRecord::StoreLocks(int kind) const {
  if (!altar::IsKind(kind)) return;
  for (int j = 0; j < altar::kAwakenings; ++j) SaveStore::SetString(LockKey(j, kind), FormatStoredInt(Lock(j, kind)));
}

int AltarRecord::ReadKind(int slot, int fallback) {
  const std::string key = RecentKey(slot);
  // One bit for each slot: slot 3 is bit 8. Once it is set, later reads of that slot are bounded
  // without a warning.
  const bool warn = (warnedRecent_ & (1u << slot)) == 0;
  const std::string text = SaveStore::GetString(key, FormatStoredInt(fallback));
  std::optional<int> value = ParseStoredInt(text);
  if (!value) {
    if (warn) engine::log::Warning("AltarRecord: \"" + key + "\" holds \"" + text + "\", which does not read; read as " +
                                   std::to_string(fallback));
    warnedRecent_ |= 1u << slot;
    return fallback;
  }
  int kind = *value;
  if (warn) {
    stored::Bound("AltarRecord", key, kind, 0, kUnitKinds - 1);
    if (kind != *value) warnedRecent_ |= 1u << slot;
  } else {
    kind = kind < 0 ? 0 : kind >= kUnitKinds ? kUnitKinds - 1 : kind;
  }
  return kind;
}

int AltarRecord::Recent(int slot) { return ReadKind(slot, slot); }

void AltarRecord::PushRecent(int kind) {
  // Runs from the last slot down so that a value is copied before it is overwritten: 7, 3, 9, 1, 4
  // with 5 pushed becomes 5, 7, 3, 9, 1.
  for (int slot = altar::kSlots - 1; slot > 0; --slot) {
    SaveStore::SetString(RecentKey(slot), FormatStoredInt(ReadKind(slot - 1, 0)));
  }
  SaveStore::SetString(RecentKey(0), FormatStoredInt(kind));
}

}  // namespace game
