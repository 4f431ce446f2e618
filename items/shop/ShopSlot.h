#pragma once
// A stock cell of a gold shop: the stocked item's icon, name and price, the
// collection book's badge, the new-stock effect, and black with "sold out"
// once bought. A tap opens the shop's item popup. `ShopSlot1` is the cell of
// the second shop, which tints its items by the second shop's rule.
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class ShopData;

class ShopSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  int slotnum = 0;        // the cell's position in its shop and in the save keys
  Item* item = nullptr;   // the stocked database entry, or none while the shop is shut
  bool soldOut = false;   // bought since the last re-roll

  // ---- scene references ----
  engine::Ref<engine::Image> frame;     // the cell's own image
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> Name, Cost;
  engine::Ref<engine::GameObject> effect;  // the new-stock effect
  engine::Ref<engine::Text> badge;         // the collection book's badge
  engine::Ref<ShopData> shop;

  // Draws the cell from `item` (nothing without one).
  void UpdateSlotUI();
  // Empties the cell's display while the shop is shut.
  void RemoveSlot();
  void EffOff();
  // The tap released on the cell.
  void Tap();

  // The tint of a stocked item's name and cell, or none (the template's).
  virtual bool Tint(const Item& item, engine::Color& out) const;
};

class ShopSlot1 : public ShopSlot {
 public:
  bool Tint(const Item& item, engine::Color& out) const override;
};

}  // namespace game
