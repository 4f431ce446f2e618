#pragma once
// Story and quest progress: one slot per labyrinth area and one for the
// campaign's end, stored as "tut" + slot. Every subsystem reads it as a gate
// (through the named reads below), the story and the run move it on.
//
// The slot table. Slot k (0 .. 44) is labyrinth area k's:
//   0 not reached, 1 open (the area before it cleared: its word in town and
//   its first story wait), 2 told (where a story sets it), 3 cleared.
// Some slots carry a town quest's steps as well:
//   slot  name        values
//    0    kOpening    0 the opening plays at the next start; 1 seen (the way to
//                     the first area is shown)
//    1    kFirstArea  0 the first steps' thought plays on entering area 0;
//                     1 the auto battle word in town, then area 1's story
//    2    kClawWand   1 the claw wand's word in town; 2 the wand given (area 2's
//                     story); 3 cleared, the field portal opens
//    3    kMine       the miners, the grave and the first raised unit: 1 the
//                     miners' call; 2 miners met; 3 cleared, the grave opens on
//                     the travel map; 4 miners paid, the grave's story waits;
//                     5 the grave's second story waits; 6 the old man paid, the
//                     zombie arrows; 7 the altar's word in town
//    4    (area 4)    1 Straker's talk in his boss area (boss areas 14, 19, 24
//                     and 44 likewise)
//    5    kSmith      1 the blacksmith waits in town; 3 met
//    8    kSoul       1 the death eater waits in town; 3 met
//   10    kCollector  1 the artifact collector waits; 2 met (reincarnation opens);
//                     3 paid; 4 stored by a reincarnation before he paid
//   15    kForest     1 the spirit forest waits (the spirit menu opens from 1);
//                     2 the tree spirit's reward waits; 3 paid (stored only:
//                     the running game keeps 2 until a spirit is worn)
//   17    kRoger      from 1 Roger stands in town
//   30    kEvent      1 the event offer (until pack 2 is bought)
//   40    kOldMan     from 1 the old man has left the grave
//   45    kCampaignEnd 0 the story bosses' scenes play; 3 the campaign ended
//                     (stored when the difficulty first rises after it)
//
// A story scene counts its lines in its area's slot while it plays, in memory
// only (SceneLine); the store keeps the progress. The store and the slots are
// written together by Set and ClearArea; StoreForNextLoad writes the store
// alone, for the steps an older build left to the next load.
#include <array>

#include "state/StoredFields.h"

namespace game {

class StoryProgress {
 public:
  static constexpr int kSlots = 46;

  // Slots with meanings of their own (the table above).
  static constexpr int kOpening = 0, kFirstArea = 1, kClawWand = 2, kMine = 3, kSmith = 5, kSoul = 8,
                       kCollector = 10, kForest = 15, kRoger = 17, kEvent = 30, kOldMan = 40, kCampaignEnd = 45;
  // The values every area slot takes.
  static constexpr int kNotReached = 0, kOpen = 1, kTold = 2, kCleared = 3;
  // Steps of the quests' slots.
  static constexpr int kMinersMet = 2, kGraveOpen = 3, kMinersPaid = 4, kGraveSecondStory = 5, kOldManPaid = 6;
  static constexpr int kSmithMet = 3, kSoulMet = 3;
  static constexpr int kCollectorMet = 2, kCollectorPaid = 3, kCollectorAfterReincarnation = 4;
  static constexpr int kForestRewardWaits = 2, kForestPaid = 3;

  // Slot k; 0 outside the slots.
  int Slot(int k) const;
  // Reads every slot from the store (a value that does not read is 0).
  void Load();
  // The stored value of slot k, for readers whose slot in memory may be a
  // scene's line count (0 when absent or unreadable).
  static int Stored(int k);

  // ---- the writers ----
  // Slot k to `value`, in memory and in the store (the caller flushes).
  void Set(int k, int value);
  // Area g cleared: its slot 3, the next area's opened unless it is cleared.
  void ClearArea(int g);
  // The store alone: the running game keeps the slot until the next load.
  void StoreForNextLoad(int k, int value);
  // A story scene's line count, kept in the slot in memory while it plays.
  int& SceneLine(int k);

  // ---- named reads ----
  bool openingSeen() const { return Slot(kOpening) != 0; }
  bool wayToFirstAreaShown() const { return Slot(kOpening) == 1; }
  bool firstStepsPending() const { return Slot(kFirstArea) == kNotReached; }
  bool autoBattleWordPending() const { return Slot(kFirstArea) == kOpen; }
  static bool StoredAutoBattleWordPending() { return Stored(kFirstArea) == kOpen; }
  bool fieldOpen() const { return Slot(kClawWand) == kCleared; }
  // An area's first story (a boss area's talk) waits.
  bool areaStoryPending(int area) const { return Slot(area) == kOpen; }

  bool mineQuestStarted() const { return Slot(kMine) > 0; }
  bool minersCalling() const { return Slot(kMine) == kOpen; }
  bool minersMet() const { return Slot(kMine) == kMinersMet; }
  bool graveLocked() const { return Slot(kMine) < kGraveOpen; }
  bool graveOpenOnMap() const { return Slot(kMine) == kGraveOpen; }
  bool graveStoryPending() const { return Slot(kMine) == kMinersPaid; }
  bool graveSecondStoryPending() const { return Slot(kMine) == kGraveSecondStory; }
  bool zombieArrowsPending() const { return Slot(kMine) == kOldManPaid; }
  // Straker's area not reached yet (the miners' call plays at the start).
  bool strakerAhead() const { return Slot(4) == kNotReached; }

  bool smithReached() const { return Slot(kSmith) > 0; }
  bool smithPending() const { return Slot(kSmith) == kOpen; }
  bool smithMet() const { return Slot(kSmith) > kOpen; }
  bool soulReached() const { return Slot(kSoul) > 0; }
  bool soulPending() const { return Slot(kSoul) == kOpen; }

  int collector() const { return Slot(kCollector); }
  bool collectorReached() const { return collector() > 0; }
  bool collectorPending() const { return collector() == kOpen; }
  bool collectorMet() const { return collector() == kCollectorMet; }
  bool collectorPaid() const { return collector() == kCollectorPaid; }
  bool collectorAfterReincarnation() const { return collector() == kCollectorAfterReincarnation; }
  // The collector has shown the player reincarnation.
  bool reincarnationTaught() const { return collector() >= kCollectorMet; }
  // His quest runs: met and not paid.
  bool collectorQuestOpen() const { return collector() > kOpen && collector() != kCollectorPaid; }

  bool forestPending() const { return Slot(kForest) == kOpen; }
  bool forestRewardWaits() const { return Slot(kForest) == kForestRewardWaits; }
  bool spiritMenuOpen() const { return Slot(kForest) >= kOpen; }
  bool rogerInTown() const { return Slot(kRoger) > 0; }
  bool eventOfferPending() const { return Slot(kEvent) == kOpen; }
  bool oldManLeftGrave() const { return Slot(kOldMan) > 0; }
  bool campaignEnded() const { return Slot(kCampaignEnd) != 0; }

  static const StoredFields<StoryProgress>& Fields();

 private:
  std::array<int, kSlots> tut_{};
};

}  // namespace game
