#pragma once
// The item draws on "DeckMgr": each opens boxes of gear into the bag,
// shows every item as a card that flips, and puts it into the bag. They
// differ in who calls them, whether they freeze the game, how they choose
// and how many cards they deal:
//
//   RandomSelect              a basic roll, one card (the item box, the gem shop, the ad)
//   SupRandomSelect           a superior roll with the guarantee counter (the superior box, the gem shop)
//   MultipleRandomSelect      ten basic rolls (the gem shop)
//   MultipleSupRandomSelect   nine superior rolls and a legend (the gem shop)
//   RandomSelect2             a weighted pick of its deck (the supply box)
//   SupRandomSelect1          a weighted pick of its deck (the special box)
//   RandomSelect1             a weighted pick of its deck (scene controls)
//
// `ResultSelect` answers whether it dealt: a payer (the gem shop's gems, a
// box from the bag) charges only on a yes. It deals only when the bag has a
// cell for every new item it would deal, and a second call while its panel
// is open closes the panel and deals nothing.
#include <array>
#include <optional>
#include <vector>

#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class CardUI;

class ItemDraw : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- scene references ----
  engine::Ref<engine::GameObject> Deck;    // "DeckMgr"; its children are the result panels
  engine::Ref<engine::GameObject> parent;  // where the card views are placed
  engine::Ref<engine::GameObject> card;    // the card view template
  engine::Ref<engine::GameObject> Empty;   // the full-bag notice

  // One draw (a batch for the batch members); true when it dealt.
  bool ResultSelect();
  // The same for a scene control, which has no use for the answer.
  void Deal() { ResultSelect(); }
  // Closes the member's panels.
  virtual void Off();
  void EmptyOff();
  // Whether the member's panel is open.
  bool Open() const;

 protected:
  enum class Freeze { None, Camera, Game };
  struct Shape {
    int first, second;  // the result panels, children of Deck
    bool showSecond;    // shows both panels, or the first alone
    Freeze freeze;
  };
  explicit ItemDraw(Shape shape) : shape_(shape) {}

  // The database entries of one draw; false when there is nothing to deal.
  virtual bool Choose(std::vector<int>& entries) = 0;
  // After the cards were dealt and before the save.
  virtual void Dealt(const std::vector<int>& /*entries*/) {}
  // Batch members keep each roll and card.
  virtual void Keep(size_t /*i*/, int /*entry*/, CardUI& /*view*/) {}

  engine::GameObject* Panel(int child) const;
  void ClearCards();

  std::vector<engine::Ref<engine::GameObject>> cards_;

 private:
  void Refuse();
  Shape shape_;
};

class RandomSelect : public ItemDraw {
 public:
  RandomSelect() : ItemDraw({0, 1, false, Freeze::Game}) {}

 protected:
  bool Choose(std::vector<int>& entries) override;
};

class SupRandomSelect : public ItemDraw {
 public:
  SupRandomSelect() : ItemDraw({3, 4, true, Freeze::Game}) {}

  int defItem = 10;                   // draws left before the guaranteed legend
  engine::Ref<engine::Text> remain;   // shows it

  void Start() override;

 protected:
  bool Choose(std::vector<int>& entries) override;
  void Dealt(const std::vector<int>& entries) override;

 private:
  int next_ = 10;
};

class MultipleRandomSelect : public ItemDraw {
 public:
  MultipleRandomSelect() : ItemDraw({0, 1, false, Freeze::Game}) {}

  std::array<int, 10> ran{};
  std::array<engine::Ref<CardUI>, 10> cardUI;

 protected:
  MultipleRandomSelect(Shape shape) : ItemDraw(shape) {}
  bool Choose(std::vector<int>& entries) override;
  void Keep(size_t i, int entry, CardUI& view) override;
};

class MultipleSupRandomSelect : public MultipleRandomSelect {
 public:
  MultipleSupRandomSelect() : MultipleRandomSelect({3, 4, true, Freeze::Game}) {}

 protected:
  bool Choose(std::vector<int>& entries) override;
};

// The members that pick from a weighted deck of their own.
class DeckDraw : public ItemDraw {
 public:
  std::vector<Item> deck;    // copies of database entries, each with its weight
  int total = 0;             // the deck's weights added up
  std::vector<Item> result;  // the picks shown now

  // A copy of one deck entry chosen by weight, or none for an empty deck.
  std::optional<Item> RandomCard() const;
  // The deck from its authored table, against the scene's database.
  void LoadDeck(const char* name);
  void Off() override;
  void Start() override;

 protected:
  DeckDraw(Shape shape, const char* deckName) : ItemDraw(shape), deckName_(deckName) {}
  bool Choose(std::vector<int>& entries) override;
  void Dealt(const std::vector<int>& entries) override;

 private:
  std::optional<Item> pick_;
  const char* deckName_;
};

class RandomSelect1 : public DeckDraw {
 public:
  static void Methods(engine::MethodTable& t);
  RandomSelect1() : DeckDraw({5, 6, true, Freeze::None}, "RandomSelect1") {}
  // 3000 gold, through the record's grant.
  void GoldAd();
};

class SupRandomSelect1 : public DeckDraw {
 public:
  SupRandomSelect1() : DeckDraw({7, 8, true, Freeze::Camera}, "SupRandomSelect1") {}
};

class RandomSelect2 : public DeckDraw {
 public:
  RandomSelect2() : DeckDraw({9, 10, true, Freeze::None}, "RandomSelect2") {}
};

}  // namespace game
