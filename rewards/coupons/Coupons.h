#pragma once
// Redeeming a coupon code typed into the menu hub's coupon box: each coupon
// pays its reward once (gems, the set of mythic items, or a fixed value of a
// hero stat) and is remembered as used in the player's record; a used code
// and one that matches no coupon are refused with their notice. The mythic
// set waits, unused, while the bag has no room for it.
#include <string_view>

#include "rewards/coupons/CouponTable.h"

namespace game {

class Coupons {
 public:
  static void Redeem(std::string_view code, const CouponTable& table = CouponTable::Shipped());
};

}  // namespace game
