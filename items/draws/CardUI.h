#pragma once
// A card of an item draw: face down until it flips, then the item's picture
// and its name in the grade's colour. The single draws' card flips at a tap
// and a second tap closes the draw; `CardUIMultiple` and `SupCardUIMultiple`,
// the cards of the ten-card batches, flip as soon as they are dealt.
#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class CardUI : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::Image> chr;        // the item's picture
  engine::Ref<engine::Text> itemName;    // hidden while face down
  engine::Ref<engine::GameObject> back;  // the card's back, shown while face down
  engine::Ref<engine::GameObject> deck;  // "DeckMgr"
  bool clicked = false;                  // face up

  // Fills the face from `item`: its picture, and its name coloured by grade
  // (a myth item keeps the card's own colour).
  void CardUISet(const Item& item);
  // The flip; on a card face up, closes the single draws.
  void Go();
  // Hides the single card's holder.
  virtual void Off();

  void Start() override;
  void OnCopied(const engine::CopyMap& map) override;
};

class CardUIMultiple : public CardUI {
 public:
  void OnEnable() override { Go(); }
  // Hides the batch panel.
  void Off() override;
};

class SupCardUIMultiple : public CardUIMultiple {};

}  // namespace game
