#pragma once
// What the town's tutorials and quests write and pay: the quest slots of the
// story progress, their rewards and the unlocks. Each step is one function
// so that a script calls it at its line and a test can call it alone.
//
// Every grant into the bag or the spirit storage checks the answer: a refused
// grant toasts the full-bag text, reports false, and leaves the quest slot
// where it was, so the beat comes again and pays then.
#include "campaign/TutorialMgr.h"

namespace game {
struct Item;
struct Element;
}  // namespace game

namespace game::quests {

inline constexpr float kMinersGold = 2000;
inline constexpr float kGraveStones = 100;
inline constexpr int kSoulTokens = 3;
inline constexpr float kArtiFragments = 10;
// The smith's reward is item 5k + 1 of the database, k drawn from 2 to 30;
// the forest's is spirit 5.
inline constexpr int kSmithDrawLow = 2, kSmithDrawHigh = 30;
inline constexpr int kForestSpirit = 5;

// Sets story slot `slot` (memory and store, StoryProgress::Set); the caller flushes.
void StoreSlot(int slot, int value);
// Sets and flushes one slot.
void StoreSlotNow(int slot, int value);

// Grants into the bag and the spirit storage. False when refused (also with
// no bag or no such entry), after the full-bag toast.
bool GrantItem(Item* item, int count);
bool GrantSpirit(Element* spirit, int count);
// The toast of a refused grant, in the player's language.
void BagFullToast();

// ---- the steps of the scripts ----
// Level 3: auto dash unlocked and started, stored and flushed.
void UnlockAutoDash();
// The miners: slot 3 to 2, flushed.
void MeetMiners();
// The miners' thanks: 2000 gold and slot 3 to 4, written in one flush, so a
// quit in between can neither pay twice nor lose the payment.
void PayMiners();
// The old man's reward: 100 summoning stones, slot 3 to 6, saved.
void PayGrave();
// The blacksmith met: slot 5 to 3, flushed.
void MeetSmith();
// The first synthesis's reward: one item of a high grade. A refusal puts the
// synthesis count back to 0 (saved), so the next synthesis brings the
// blacksmith's reward again.
bool PaySmithQuest();
// The death eater's gift: 3 death tokens, the total stored (not flushed).
void PaySoulTokens();
// The death eater met: slot 8 to 3, flushed.
void MeetSoul();
// The collector met: slot 10 to 2, flushed.
void MeetCollector();
// The collector's reward: 10 memory fragments, slot 10 to 3, flushed.
void PayCollector();
// The tree spirit's reward: the poison spirit; on success slot 15 is stored
// as 3 (memory keeps 2 until a spirit is equipped) and the record saved.
bool PayForest();

}  // namespace game::quests
