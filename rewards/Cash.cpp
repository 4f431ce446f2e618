/*
 * Runs the shop: purchases for gems, spirit eggs, the tabs, the claims that follow an ad, and the
 * rewards of the packages. A purchase checks the gems, delivers or takes the price, and saves. A
 * claim goes in a circle: Activate shows the ad while the claim is free, Done stores when it opens
 * again, and a watch routine clears the flag once that time has come. The watches take their time
 * and flag from the save store, so both must be stored before a watch is started. Shown restarts
 * the watches and refreshes the labels.
 */
#include "rewards/Cash.h"

#include <string>
#include <vector>

#include "core/ads/AdmobManager.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "items/draws/DrawsPart.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/image.h"
#include "rewards/daily/DailyGrants.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// Waits in seconds: kGemStep between two looks in all three watches, kKeyFirst before the key
// watch's first look, kItemRecheck before the item watch reads its time again.
constexpr float kGemStep = 5, kKeyFirst = 1, kItemRecheck = 1;
constexpr float kItemPtPrice = 400;
constexpr int kItemPtAmount = 1000;
constexpr double kItemHours = 12;
constexpr int kLostBox = 0, kMagicBox = 1, kPotion = 2, kMagicKey = 160;

// The start of the next UTC day, however late it is: a claim at 23:50 UTC opens again ten minutes
// later.
engine::DateTime NextUtcMidnight() { return engine::Clock::UtcNow().Date().AddDays(1); }

// Stores the time and the flag together. Call it before starting the watch, which reads both back
// and would otherwise find the old ones.
void MarkTaken(const char* timeKey, engine::DateTime reopens, const char* flagKey) {
  SaveStore::SetString(timeKey, FormatStoredDate(reopens));
  SaveStore::SetString(flagKey, "1");
  SaveStore::Flush();
}

PlayerData& Record() { return PlayerData::Instance(); }
const std::string& Pick(const TextPair& text) { return text.In(Record().language); }
void Toast(const TextPair& text) { EffectSet::Instance().TextSet(Pick(text)); }
void Reward(const TextPair& text) { EffectSet::Instance().RewardSet(Pick(text)); }
int StoredInt(const std::string& key, const char* fallback = "0") {
  // The fallback serves only a missing key; a stored value that is no number gives 0.
  return ParseStoredInt(SaveStore::GetString(key, fallback)).value_or(0);
}
engine::DateTime StoredDate(const char* key, engine::DateTime fallback) {
  // Here the fallback serves both a missing date and an unreadable one.
  return ParseStoredDate(SaveStore::GetString(key, FormatStoredDate(fallback))).value_or(fallback);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* w = t.get()) w->text = text;
}

// The level milestones of the memory package.
struct Milestone {
  float level;
  // Empty for the two rows that pay enhancement stones, which LevelAch adds itself.
  std::vector<daily::Grant> grants;
  const TextPair* notice;
  bool reward = true;  // a reward notice, else a plain one
};

// The caller must have checked n against kMilestones. The rows are built once and point to their
// texts, so those have to live as long as the program.
const Milestone& MilestoneOf(int n) {
  using daily::Grant;
  using Kind = Grant::Kind;
  static const Milestone rows[Cash::kMilestones] = {
      {2, {{Kind::Item, kLostBox, 5}}, &"cash.ms.lost_box"_text},
      {4, {{Kind::Item, kPotion, 5}}, &"cash.ms.potion"_text},
      {6, {{Kind::Fragments, 0, 50}}, &"cash.ms.fragments"_text},
      {8, {{Kind::Item, kMagicBox, 5}}, &"cash.ms.magic_box"_text},
      {10, {}, &"cash.ms.stones2000"_text},
      {15, {{Kind::Item, kMagicBox, 10}}, &"cash.ms.magic_box"_text},
      {20, {{Kind::Item, kMagicKey, 5}}, &"cash.ms.keys"_text, false},
      {25, {{Kind::Item, kMagicBox, 10}}, &"cash.ms.magic_box"_text},
      {30, {}, &"cash.ms.stones3000"_text},
      {35, {{Kind::Item, kMagicBox, 20}}, &"cash.ms.magic_box"_text},
  };
  return rows[n];
}

}  // namespace

Cash& Cash::Instance() { return engine::FindOrCreate<Cash>(); }

void Cash::Methods(engine::MethodTable& t) {
  t.Method("CheckGem", &Cash::CheckGem);
  t.Method("CheckKey", &Cash::CheckKey);
  t.Method("CheckItem", &Cash::CheckItem);
}

// ---- the buys ----

bool Cash::Afford(float price) const {
  // Only checks and, if the gems fall short, tells the player; the caller takes the price. Having
  // exactly the price is enough.
  if (Record().gem >= price) return true;
  Toast("cash.no_gems"_text);
  return false;
}

// The amount itself selects the price, and one not listed buys nothing. Larger packs give more per
// gem: 100 gold at 8000, 110 at 22000, 120 at 96000.
void Cash::Gold(float amount) {
  float price = 0;
  if (amount == 8000) {
    price = 80;
  } else if (amount == 22000) {
    price = 200;
  } else if (amount == 96000) {
    price = 800;
  } else {
    return;
  }
  if (!Afford(price)) return;
  PlayerData& p = Record();
  p.gem -= price;
  p.GoldGet(amount);
  Toast("cash.gold_bought"_text);
}

void Cash::Char(float pack) {
  float price = 0;
  if (pack == 10) {
    price = 40;
  } else if (pack == 28) {
    price = 100;
  } else if (pack == 120) {
    price = 400;
  } else {
    return;
  }
  if (!Afford(price)) return;
  ArtifactRecord& artifacts = State().artifacts;
  // A pack pays twice its number: 10 adds 20 tokens for 40 gems, and 120 adds 240 for 400.
  artifacts.charCnt += static_cast<int>(2 * pack);
  SaveStore::SetString("charCnt", FormatStoredInt(artifacts.charCnt));
  // A negative amount spends gems.
  Record().GemGet(-static_cast<int>(price));
  Toast("cash.tokens_bought"_text);
}

void Cash::itemPtGet() {
  if (!Afford(kItemPtPrice)) return;
  PlayerData& p = Record();
  p.gem -= kItemPtPrice;
  p.itemPt += kItemPtAmount;
  p.Save();
  Toast("cash.stones_bought"_text);
}

void Cash::Draw(int kind, float price) {
  if (!Afford(price)) return;
  // The draw refuses a bag without room for all it deals (its own notice);
  // the gems go only for a draw that dealt.
  if (!DrawItems(static_cast<DrawKind>(kind))) return;
  Record().gem -= price;
  Record().Save();
  ShowPity();
}

// A draw of ten costs ten times the single one: 500 against 50, and 2000 against 200.
void Cash::itemBasic() { Draw(static_cast<int>(DrawKind::Basic), 50); }
void Cash::itemSup() { Draw(static_cast<int>(DrawKind::Superior), 200); }
void Cash::itemBasicMultiple() { Draw(static_cast<int>(DrawKind::BasicTen), 500); }
void Cash::itemSupMultiple() { Draw(static_cast<int>(DrawKind::SuperiorTen), 2000); }

// The step of a spirit egg from the roll u (0 to 99); the 820-gem egg's
// counter at 1 or below makes it a sure special and starts it again at 5.
struct EggRoll {
  float price;
  // Place within a spirit's block of five entries, from 0 to 3; a higher step is the rarer result.
  int step;
  int counterAfter;  // the 820-gem egg only
};

// Egg 0 gives step 0 or 1 at 90 and 10 percent, egg 1 gives steps 0 to 2 at 60, 30 and 10, and the
// 820-gem egg gives steps 0 to 3 at 40, 40, 15 and 5. From a counter of 5, four of the last kind
// are rolled and bring it to 1, and the fifth is sure. A step 3 won by luck lowers the counter
// like any other result. Any other egg number is treated as the last kind, so the caller checks
// it.
EggRoll RollEgg(int egg, int u, int counter) {
  if (egg == 0) return {100, u <= 89 ? 0 : 1, counter};
  if (egg == 1) return {280, u <= 59 ? 0 : u <= 89 ? 1 : 2, counter};
  if (counter <= 1) return {820, 3, 5};
  return {820, u <= 39 ? 0 : u <= 79 ? 1 : u <= 94 ? 2 : 3, counter - 1};
}

void Cash::Element(int egg) {
  const int u = engine::Random::Range(0, 100);
  const ElementDatabase* db = ElementDatabase::instance;
  // Read again before the roll, so the counter is the stored one even if the shop was not opened
  // first.
  if (egg >= 0 && egg <= 2) defElement = StoredInt("defElement", "5");
  const EggRoll roll = RollEgg(egg, u, defElement);
  if (egg >= 0 && egg <= 2 && db != nullptr && Afford(roll.price)) {
    // Nine blocks of five, so the index runs from 0 to 43: block 8 with step 3 gives 8 * 5 + 3.
    const int index = engine::Random::Range(0, 9) * 5 + roll.step;
    // A spirit the storage cannot take costs nothing and leaves the counter
    // as it was.
    if (index >= static_cast<int>(db->elementDB.size()) || !GrantSpirit(index)) {
      Toast("spirit.storage.no_space"_text);
    } else {
      Record().GemGet(-static_cast<int>(roll.price));
      // The cheaper eggs neither use nor move the counter.
      if (egg == 2) {
        defElement = roll.counterAfter;
        SaveStore::SetString("defElement", FormatStoredInt(defElement));
      }
      Reveal(db->elementDB[static_cast<size_t>(index)], roll.step);
    }
  }
  Record().Save();
  SetText(remain2, SaveStore::GetString("defElement", "5"));
}

void Cash::Reveal(const game::Element& spirit, int step) {
  static const TextPair* const kColours[] = {nullptr, &"cash.egg.colour1"_text, &"cash.egg.colour2"_text,
                                             &"cash.egg.colour3"_text};
  // Step 0 has no colour text, so its notice starts with the spirit's name.
  std::string notice = kColours[step] != nullptr ? Pick(*kColours[step]) : std::string();
  notice += (Record().language == 1 ? spirit.elementNameEng : spirit.elementName) + Pick("cash.egg.released"_text);
  EffectSet::Instance().TextSet(notice);
  engine::GameObject* eff = Eff.get();
  if (eff == nullptr) return;
  // Off and on again, so the effect restarts when one egg follows another.
  eff->SetActive(false);
  eff->SetActive(true);
  // The picture is the effect's first child; without children there is none to set.
  if (eff->transform.childCount() == 0) return;
  if (auto* picture = eff->transform.GetChild(0)->gameObject().GetComponent<engine::Image>()) {
    picture->sprite = spirit.elementImage;
  }
}

// Each of the three tab methods shows its own tab and hides the other two, so one is open at a
// time.
void Cash::package() {
  engine::ShowIfAlive(tab[0], true);
  engine::ShowIfAlive(tab[1], false);
  engine::ShowIfAlive(tab[2], false);
  engine::ShowIfAlive(chance, false);
}

void Cash::gem() {
  engine::ShowIfAlive(tab[1], true);
  engine::ShowIfAlive(tab[0], false);
  engine::ShowIfAlive(tab[2], false);
}

void Cash::special() {
  engine::ShowIfAlive(tab[2], true);
  engine::ShowIfAlive(tab[1], false);
  engine::ShowIfAlive(tab[0], false);
  engine::ShowIfAlive(chance, false);
}

void Cash::chanceOpen() { engine::ShowIfAlive(chance, true); }
void Cash::chanceOff() { engine::ShowIfAlive(chance, false); }

void Cash::ShowPity() {
  // Reads the counters from the store, with 10 and 5 as the values shown before anything was
  // stored. The 5 must match the fallback in Element.
  SetText(remain, SaveStore::GetString("defItem", "10"));
  SetText(remain2, SaveStore::GetString("defElement", "5"));
}

// ---- shown and hidden ----

void Cash::Shown() {
  engine::ShowIfAlive(shop, true);
  CheckGem();
  CheckItem();
  CheckKey();
  pack = StoredInt("pack");
  for (int i = 0; i < kMilestones; ++i) packDone[static_cast<size_t>(i)] = StoredInt("packDone" + std::to_string(i));
  PlayerData& p = Record();
  // Looks for the ad manager without creating one just for a label; if there is none, the label
  // says off.
  const AdmobManager* ads = engine::FindExisting<AdmobManager>();
  SetText(isBuy0, Pick(ads != nullptr && ads->adPack == 1 ? "cash.adfree_on"_text : "cash.adfree_off"_text));
  const bool first = p.pack1 == 1, second = p.pack2 >= 1;
  SetText(isBuy1, Pick(first ? "cash.pack1_on"_text : "cash.pack1_off"_text));
  SetText(isBuy2, Pick(second ? "cash.pack2_on"_text : "cash.pack2_off"_text));
  if (first || second) {
    // Either package brings the item magnet.
    SaveStore::SetString("magnetMode", "1");
    p.magnetMode = 1;
    SaveStore::Flush();
  }
  ShowPity();
}

// Only hides the objects. It stops none of the watches itself.
void Cash::Hidden() {
  engine::ShowIfAlive(chance, false);
  engine::ShowIfAlive(Eff, false);
  engine::ShowIfAlive(shop, false);
}

// ---- the claims ----

void Cash::ActivateGem() {
  if (!daily::NetworkReachable()) {
    Toast("daily.no_network"_text);
    return;
  }
  // The flag is 1 while the claim is used up and waiting, and 0 when it is free. A tap during the
  // wait looks at the time again and shows no ad.
  if (gemActive == 0) {
    AdmobManager::Instance().GemAd();
    return;
  }
  CheckGem();
  Toast("cash.claim_wait"_text);
}

void Cash::ActivateKey() {
  // Unlike the other two, this claim takes its flag from the store at each tap.
  keyActive = StoredInt("keyActive");
  if (!daily::NetworkReachable()) {
    Toast("daily.no_network"_text);
    return;
  }
  if (keyActive == 0) {
    AdmobManager::Instance().KeyAd();
    return;
  }
  CheckKey();
  Toast("cash.claim_wait"_text);
}

void Cash::ActivateItem() {
  if (!daily::NetworkReachable()) {
    Toast("daily.no_network"_text);
    return;
  }
  if (itemActive == 0) {
    AdmobManager::Instance().ItemAd();
    return;
  }
  CheckItem();
  Toast("cash.item_wait"_text);
}

void Cash::DoneGem() {
  energyTimeGem = NextUtcMidnight();
  MarkTaken("energyTimeGem", energyTimeGem, "gemActive");
  // Set at once, so a tap before the watch has read the store already finds the claim used.
  gemActive = 1;
  CheckGem();
}

void Cash::Done() {
  energyTimeKey = NextUtcMidnight();
  MarkTaken("energyTimeKey", energyTimeKey, "keyActive");
  keyActive = 1;
  CheckKey();
}

void Cash::DoneItem() {
  // This claim runs for twelve hours from now and not to midnight, so one taken at 20:00 opens at
  // 08:00. It uses Now where the others use UtcNow, and its watch must use the same clock or the
  // wait would shift by the time zone.
  energyTimeItem = engine::Clock::Now().AddHours(kItemHours);
  MarkTaken("energyTimeItem", energyTimeItem, "itemActive");
  itemActive = 1;
  CheckItem();
}

// Opens the key claim early. A watch still running sees the flag at its next look, within five
// seconds, and then shows the key as ready.
void Cash::Reset() {
  keyActive = 0;
  SaveStore::SetString("keyActive", "0");
  SaveStore::Flush();
}

// One watch a claim: a tap while it waits restarts it, never adds another.
void Cash::CheckGem() {
  StopRoutine(gemWatch_);
  gemWatch_ = StartRoutine(GemWatch());
}

void Cash::CheckKey() {
  StopRoutine(keyWatch_);
  keyWatch_ = StartRoutine(KeyWatch());
}

void Cash::CheckItem() {
  StopRoutine(itemWatch_);
  itemWatch_ = StartRoutine(ItemWatch());
}

engine::Routine Cash::GemWatch() {
  energyTimeGem = StoredDate("energyTimeGem", NextUtcMidnight());
  // With no stored flag this is 0, so the loop is skipped and the claim is free.
  gemActive = StoredInt("gemActive");
  while (gemActive == 1) {
    currentTime = engine::Clock::UtcNow();
    // Reaching the exact time counts as due. The look comes every five seconds, so the claim can
    // open that much late.
    if ((energyTimeGem - currentTime).ms <= 0) {
      gemActive = 0;
      SaveStore::SetString("gemActive", "0");
      SaveStore::Flush();
    }
    co_await engine::WaitSeconds(kGemStep);
  }
}

engine::Routine Cash::KeyWatch() {
  energyTimeKey = StoredDate("energyTimeKey", NextUtcMidnight());
  keyActive = StoredInt("keyActive");
  // Shown for the first second even when the key is free; the ready text follows after the loop.
  SetText(keyTime, Pick("cash.key_waiting"_text));
  co_await engine::WaitSeconds(kKeyFirst);
  while (keyActive == 1) {
    if ((energyTimeKey - engine::Clock::UtcNow()).ms <= 0) {
      keyActive = 0;
      SaveStore::SetString("keyActive", "0");
      SaveStore::Flush();
    }
    co_await engine::WaitSeconds(kGemStep);
  }
  SetText(keyTime, Pick("cash.key_ready"_text));
}

void Cash::ItemLeft(engine::TimeSpan left) {
  // Whole hours, then the minutes left over: 11 hours and 5 minutes show as 11h05 before the
  // closing text.
  SetText(itemTime, engine::Format::D2(static_cast<int>(left.TotalHours())) + "h" + engine::Format::D2(left.Minutes()) +
                        Pick("cash.item_left"_text));
}

engine::Routine Cash::ItemWatch() {
  // A missing time falls back to now, so a claim flagged as used without one opens after the
  // second reading.
  energyTimeItem = StoredDate("energyTimeItem", engine::Clock::Now());
  itemActive = StoredInt("itemActive");
  while (itemActive == 1) {
    currentTime = engine::Clock::Now();
    engine::TimeSpan left = energyTimeItem - currentTime;
    if (left.ms > 0) {
      ItemLeft(left);
    } else {
      co_await engine::WaitSeconds(kItemRecheck);
      // Before opening, the stored time is read once more after a short wait. If a later one has
      // been written meanwhile, the claim stays closed and counts down to that.
      energyTimeItem = StoredDate("energyTimeItem", engine::Clock::Now());
      left = energyTimeItem - engine::Clock::Now();
      if (left.ms > 0) {
        ItemLeft(left);
      } else {
        itemActive = 0;
        SaveStore::SetString("itemActive", "0");
        SaveStore::Flush();
      }
    }
    co_await engine::WaitSeconds(kGemStep);
  }
  SetText(itemTime, Pick("cash.item_free"_text));
}

// ---- the memory package and the package grants ----

void Cash::LevelAch(int n) {
  // This notice comes on each tap, ahead of the one that tells the result.
  Reward("cash.ms.selected"_text);
  if (pack != 1) {
    Reward("cash.ms.inactive"_text);
    return;
  }
  // Must stand before the lookups, since both the row table and packDone are indexed by n.
  if (n < 0 || n >= kMilestones) return;
  const Milestone& row = MilestoneOf(n);
  PlayerData& p = Record();
  if (p.PlayerLv < row.level) {
    Reward("cash.ms.low_level"_text);
    return;
  }
  if (packDone[static_cast<size_t>(n)] != 0) {
    Reward("cash.ms.earned"_text);
    return;
  }
  // Items wait, unpaid, for room in the bag.
  if (!daily::RoomFor(row.grants)) return;
  // Marked as paid in memory and in the store before the grants go out, so another tap ends at the
  // test above.
  packDone[static_cast<size_t>(n)] = 1;
  SaveStore::SetString("packDone" + std::to_string(n), "1");
  for (const daily::Grant& g : row.grants) daily::Give(g);
  if (n == 2) SaveStore::SetString("energySoon", FormatStoredFloat(p.energySoon));
  // The two rows without grants: row 4, at level 10, pays 2000 stones, and row 8, at level 30,
  // pays 3000.
  if (n == 4 || n == 8) {
    p.itemPt += n == 4 ? 2000 : 3000;
    SaveStore::SetString("itemPt", FormatStoredInt(p.itemPt));
  }
  if (row.reward) {
    Reward(*row.notice);
  } else {
    Toast(*row.notice);
  }
  p.Save();
}

void Cash::ElementPack() {
  PlayerData& p = Record();
  // Step 3 of a block from 2 to 30, so the index lies between 13 and 153.
  const int index = engine::Random::Range(2, 31) * 5 + 3;
  const daily::Grant item{daily::Grant::Kind::Item, index, 1};
  // Checked before anything is paid, so the gems and gold come together with the item or not at
  // all.
  if (!daily::RoomFor({item})) return;
  p.gem += 400;
  p.gold += 20000;
  daily::Give(item);
  // Guards the name lookup only; the gem and gold notices follow in either case.
  if (const ItemDatabase* db = ItemDatabase::instance; db != nullptr && index < static_cast<int>(db->itemDB.size())) {
    EffectSet::Instance().RewardSet(Pick("cash.pack.item.head"_text) + db->itemDB[static_cast<size_t>(index)].Name(p.language) +
                                    Pick("cash.pack.item.tail"_text));
  }
  Reward("cash.pack.gems"_text);
  Reward("cash.pack.gold"_text);
  p.Save();
}

void Cash::LevelPack() {
  pack = 1;
  // Clears all ten milestones, so each can be claimed again under the new package. Memory and
  // store change together, and LevelAch works without the shop being reopened.
  for (int i = 0; i < kMilestones; ++i) {
    packDone[static_cast<size_t>(i)] = 0;
    SaveStore::SetString("packDone" + std::to_string(i), "0");
  }
  SaveStore::SetString("pack", "1");
  SaveStore::Flush();
  Reward("cash.pack.memory_on"_text);
}

void Cash::Gem(int amount) { Record().GemGet(amount); }

void Cash::KeyPack() {
  // The stage map's magic key, for ten minutes.
  if (engine::GameObject* map = engine::Engine::Current().FindObject("MapCanvas")) {
    // Reached by name, so the string must match the method's name on the map's side.
    map->SendMessage(engine::Name("magicStart"));
  }
  Reward("cash.pack.key_on"_text);
}

}  // namespace game
