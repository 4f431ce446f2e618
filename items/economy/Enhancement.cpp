#include "items/economy/Enhancement.h"

#include <algorithm>

#include "core/record/PlayerData.h"
#include "items/cells/EquipData.h"
#include "items/model/BookMarks.h"
#include "items/model/Item.h"
#include "items/model/ItemDatabase.h"
#include "state/AchievementMarks.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

int Enhancement::Cap(const Item& item) { return 200 + 50 * item.grade; }

int Enhancement::LevelsFor(const Item& item, int stones) {
  const int cost = item.EnhanceCost();
  const int room = std::max(Cap(item) - item.lev, 0);
  if (cost <= 0 || stones < cost) return 0;
  return std::min(room, stones / cost);
}

Enhancement::Outcome Enhancement::Raise(Item& item, bool all) {
  PlayerData& record = PlayerData::Instance();
  const int cost = item.EnhanceCost();
  // The stones first: an item at its cap with too few stones hears of the stones.
  if (record.itemPt < cost) return Outcome::TooFewStones;
  if (item.lev >= Cap(item)) return Outcome::AtCap;
  const int levels = all ? LevelsFor(item, record.itemPt) : 1;
  record.itemPt -= levels * cost;
  item.lev += levels;
  if (item.lev >= kAchievementLevel) markAchievement(22, all ? MarkRule::L : MarkRule::A);
  // Worn: one level's share of each bonus per level, on the hero and on the
  // worn list's record (the spell book too, so that a restart, which rebuilds
  // the record at the item's level, agrees with the stats saved now).
  EquipData& worn = EquipData::Instance();
  if (worn.IsWorn(&item)) worn.Grow(item, levels);
  const ItemDatabase* db = ItemDatabase::instance;
  const int index = db ? db->IndexOf(item) : -1;
  if (index >= 0) SaveStore::SetString("lev" + std::to_string(index), FormatStoredInt(item.lev));
  record.Store(&PlayerRecord::itemPt);
  // The book's level marks: one at exactly 50 x k for a single level, every
  // one reached for a batch.
  InvenList& book = InvenList::Instance();
  for (int k = 1; k <= kBookMarks; ++k) {
    const int at = kBookStep * k;
    if (all ? item.lev >= at : item.lev == at) book.Reach(index, k);
  }
  // One save: the level, the stones, the marks and the hero's grown stats.
  record.Save();
  return Outcome::Raised;
}

}  // namespace game
