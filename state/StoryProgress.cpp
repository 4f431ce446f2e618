/*
 * Holds the story slots in an array that Load fills through the field table and Set writes back
 * one entry at a time, while Stored and StoreForNextLoad reach the store by key and bypass the
 * array.
 */
#include "state/StoryProgress.h"

#include <string>

#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// Slot 3 gives "tut3"; this must match the keys behind the "tut" field, or Load would miss what
// StoreForNextLoad wrote.
std::string SlotKey(int k) { return "tut" + std::to_string(k); }
bool InSlots(int k) { return k >= 0 && k < StoryProgress::kSlots; }

}  // namespace

const StoredFields<StoryProgress>& StoryProgress::Fields() {
  static const StoredFields<StoryProgress> fields = [] {
    StoredFields<StoryProgress> f("StoryProgress");
    // Written one slot at a time by Set, ClearArea and StoreForNextLoad.
    f.Ints("tut", &StoryProgress::tut_, 0, kWrittenElsewhere);
    return f;
  }();
  return fields;
}

int StoryProgress::Slot(int k) const { return InSlots(k) ? tut_[static_cast<size_t>(k)] : 0; }

void StoryProgress::Load() {
  // A slot that does not read counts as not reached.
  Fields().SetDefaults(*this);
  Fields().Load(*this);
}

int StoryProgress::Stored(int k) { return ParseStoredInt(SaveStore::GetString(SlotKey(k), "0")).value_or(0); }

void StoryProgress::Set(int k, int value) {
  if (!InSlots(k)) return;
  tut_[static_cast<size_t>(k)] = value;
  // No value is passed, so the array must already hold the new one.
  Fields().WriteAt(*this, &StoryProgress::tut_, static_cast<size_t>(k));
}

void StoryProgress::ClearArea(int g) {
  Set(g, kCleared);
  // For g = 45 this does nothing, since 46 is no slot.
  if (InSlots(g + 1) && Slot(g + 1) != kCleared) Set(g + 1, kOpen);
}

void StoryProgress::StoreForNextLoad(int k, int value) {
  if (InSlots(k)) SaveStore::SetString(SlotKey(k), FormatStoredInt(value));
}

// Unlike Slot and Set, a bad k throws std::out_of_range here; a negative one wraps to a huge
// index.
int& StoryProgress::SceneLine(int k) { return tut_.at(static_cast<size_t>(k)); }

}  // namespace game
