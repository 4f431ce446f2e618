#pragma once
// What the summon altar keeps in the save store beside the player record: the
// awakening locks of every kind ("locked0" .. "locked2" + kind, "0" open or "1"
// locked) and the five kinds summoned last ("currentNum0" .. "currentNum4",
// 0 the newest). Values outside their ranges read as the nearest valid one,
// with one warning for each stored value.
#include <array>
#include <string>

#include "army/altar/AltarRules.h"
#include "state/StoredFields.h"

namespace game {

struct AltarRecord {
  AltarRecord() { Fields().SetDefaults(*this); }

  UnitKindArray locked0{}, locked1{}, locked2{};

  // Every lock from the store, bounded with a warning.
  void Load();
  // The locks of one kind again (the page and the roll read them afresh).
  void ReadLocks(int kind);
  // Stores the three locks of a kind (the caller flushes).
  void StoreLocks(int kind) const;
  // Lock j (0..2) of a kind.
  int& Lock(int j, int kind);
  int Lock(int j, int kind) const;
  int LockCount(int kind) const;

  // The kind stored under "currentNum" + slot: the slot number when absent or
  // unreadable, brought into 0..44 when outside.
  int Recent(int slot);
  // A summon of `kind`: the list moves down one place and the kind comes
  // first (the caller flushes).
  void PushRecent(int kind);

  static const StoredFields<AltarRecord>& Fields();

 private:
  int ReadKind(int slot, int fallback);
  // Which recent slots have been warned about in this run.
  unsigned warnedRecent_ = 0;
};

}  // namespace game
