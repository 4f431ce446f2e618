/*
 * Redeems a code in a fixed order: find its slot, check the used flag, pay, show the notice, set
 * the flag, save. A refusal returns before the flag is set, so the coupon stays unused. The
 * helpers check the bag and fill it for the one coupon that pays in items.
 */
#include "rewards/coupons/Coupons.h"

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"

namespace game {

namespace {

constexpr int kMythics[] = {3, 4, 5, 6, 7, 8, 9, 161};
constexpr float kCritical = 85, kCommand = 8000, kMoveSpeed = 30;

// Slots count from 1 and the array from 0; a slot outside 1 to 11 gives null, which Redeem treats
// as a wrong code.
int* Flag(PlayerData& p, int slot) {
  int* flags[] = {&p.CouponUsed1, &p.CouponUsed2, &p.CouponUsed3, &p.CouponUsed4,  &p.CouponUsed5, &p.CouponUsed6,
                  &p.CouponUsed7, &p.CouponUsed8, &p.CouponUsed9, &p.CouponUsed10, &p.CouponUsed11};
  return slot >= 1 && slot <= 11 ? flags[slot - 1] : nullptr;
}

void Toast(const std::string& text) { EffectSet::Instance().TextSet(text); }

// Whether the bag takes the whole mythic set now: a cell for each one not owned.
bool RoomForMythics() {
  const Inventory* bag = Inventory::instance;
  if (bag == nullptr) return false;
  int cells = 0;
  for (int index : kMythics) {
    if (bag->Count(index) == 0) ++cells;
  }
  // With 45 entries, 50 cells and 6 of the mythics not owned, 45 + 6 = 51 does not fit. Owned ones
  // need no new cell.
  return static_cast<int>(bag->items.size()) + cells <= bag->slotCnt;
}

void GiveMythics() {
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  if (bag == nullptr || db == nullptr) return;
  for (int index : kMythics) {
    if (index < static_cast<int>(db->itemDB.size())) bag->AddItem(&db->itemDB[static_cast<size_t>(index)], 1);
  }
}

}  // namespace

void Coupons::Redeem(std::string_view code, const CouponTable& table) {
  PlayerData& p = PlayerData::Instance();
  const std::optional<int> slot = table.Match(code);
  int* used = slot ? Flag(p, *slot) : nullptr;
  if (used == nullptr) {
    Toast("coupon.wrong"_text.ko);
    return;
  }
  if (*used != 0) {
    Toast("coupon.used"_text.ko);
    return;
  }
  const std::string* notice = nullptr;
  switch (*slot) {
    case 1:
      p.GemGet(300);
      notice = &"coupon.thanks"_text.In(p.language);
      break;
    case 3:
      p.GemGet(300);
      notice = &"coupon.launch"_text.In(p.language);
      break;
    case 4:
      p.GemGet(500);
      notice = &"coupon.store_pick"_text.In(p.language);
      break;
    case 5:
      // Checked before anything is given, so the set is not handed out in part for lack of cells.
      if (!RoomForMythics()) {
        Toast(p.Pick("bag.full"_text));
        return;
      }
      GiveMythics();
      notice = &"coupon.mythics"_text.ko;
      break;
    case 6:
      p.GemGet(500000);
      notice = &"coupon.bug_gems"_text.ko;
      break;
    case 7:
      // Set, not added, as is the speed of slot 9; slot 8 adds to both its values instead.
      p.critical = kCritical;
      notice = &"coupon.bug_critical"_text.ko;
      break;
    case 8:
      p.control += kCommand;
      p.currentControl += kCommand;
      notice = &"coupon.bug_command"_text.ko;
      break;
    case 9:
      p.movespeed = kMoveSpeed;
      notice = &"coupon.bug_speed"_text.ko;
      break;
    default:
      // A slot of the table that pays nothing known: no coupon.
      Toast("coupon.wrong"_text.ko);
      return;
  }
  Toast(*notice);
  *used = 1;
  // Slot 9 pays gems on top of the speed, ahead of Save so that the record includes them.
  if (*slot == 9) p.GemGet(3000);
  p.Save();
  if (*slot == 3 || *slot == 4) Toast(*notice);
}

}  // namespace game
