#pragma once
// The coupon box of the menu hub (InventoryUI's couponPop and CouponCode):
// the code's field and the confirm, opened by the options panel's coupon
// button; the hub's confirm redeems through Coupons.
#include "platform/runtime/engine.h"

namespace game {

void BuildCouponPart(engine::Engine& engine);

}  // namespace game
