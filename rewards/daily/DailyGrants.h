#pragma once
// What the daily rewards (the check-in, the mailbox) share: the device's
// network, a reward grant checked against the bag and the spirit storage
// before anything is used up, and their 18:00 moment.
#include <string>
#include <vector>

#include "platform/runtime/clock.h"

namespace game::daily {

// One part of a reward: gems, memory fragments, or units of a bag or
// spirit-storage entry.
struct Grant {
  enum class Kind { Gems, Fragments, Item, Spirit };
  Kind kind = Kind::Gems;
  int index = 0;    // the bag's or the storage's entry
  float amount = 0;  // gems, fragments or units
};

bool NetworkReachable();
// Whether every item and spirit of `grants` would be taken now, each entry
// with all its units together. Says which refuses with its toast when not.
bool RoomFor(const std::vector<Grant>& grants);
// Grants one part (its room checked by RoomFor before); gems through the
// record's gem grant, which saves.
void Give(const Grant& grant);
// 18:00 of the local day of `now`.
engine::DateTime SixPm(engine::DateTime now);

}  // namespace game::daily
