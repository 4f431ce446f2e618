#pragma once
// The numbers of the two gold shops: what each stocks and at what price, the
// odds of the better tiers by donation level, the re-roll fee, the donation
// cost and the save keys. Shop 1 sells normal and advanced gear, shop 2
// advanced, rare and special.
#include <string>

namespace game {

struct ShopKind {
  int number;              // 1 or 2
  const char* giveKey;     // the donation level
  const char* stockKey;    // + cell: the database index stocked
  const char* soldKey;     // + cell: sold since the last re-roll (typed bool)
  int feeBase, feeStep;    // re-roll fee: base - step x level
  int donationBase;        // donation from level g: base x (g + 1)
  int chanceLines;         // the odds lines of the donation popup

  static const ShopKind& First();
  static const ShopKind& Second();

  static constexpr int kCells = 13;
  static constexpr int kMostLevel = 20;
  // The gear a shop may stock: database indices 10 to 154.
  static constexpr int kFirstGear = 10, kLastGear = 154;
  static bool IsGear(int index) { return index >= kFirstGear && index <= kLastGear; }

  // The tier of a cell rolled at the shop's first start (no donation
  // counts) and of a re-rolled one, from r in [0, 1] and the level g.
  int StartTier(float r) const;
  int ReRollTier(float r, int g) const;
  // The price of a stocked database index, by its tier (index mod 5).
  int PriceOf(int index) const;
  int Fee(int g) const { return feeBase - feeStep * g; }
  int DonationCost(int g) const { return donationBase * (g + 1); }

  std::string StockKey(int cell) const { return stockKey + std::to_string(cell); }
  std::string SoldKey(int cell) const { return soldKey + std::to_string(cell); }

  // A kind of gear, uniformly: the first index of one of the kinds 2 to 30.
  static int RollKindFirst();
  // A whole stocked index: a kind and a tier by the rule of a first start
  // (startUp) or of a re-roll at level g.
  int Roll(bool startUp, int g) const;
};

}  // namespace game
