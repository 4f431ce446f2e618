#pragma once
// The gem shop, a panel of the menu hub: three tabs (packages, gems,
// specials) whose buttons spend gems on gold, resurrection tokens and
// enhancement stones, item draws and spirit eggs; the three free claims, each paid by one rewarded ad
// (40 gems and a magic key once a UTC day, a basic item draw every 12 hours)
// with the routines that reopen them; the package labels; the memory
// package's level milestones; and the grants the owned packages give, which
// no control reaches (no purchase can be verified offline).
#include <array>

#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

struct Element;

class Cash : public engine::Component {
 public:
  static Cash& Instance();
  static void Methods(engine::MethodTable& t);
  static constexpr int kMilestones = 10;

  // ---- the panel (set by its part) ----
  engine::Ref<engine::GameObject> shop;                  // the panel itself
  std::array<engine::Ref<engine::GameObject>, 3> tab{};  // packages, gems, specials
  engine::Ref<engine::GameObject> chance;                // the odds popup
  engine::Ref<engine::Text> remain, remain2;             // the pity counters
  engine::Ref<engine::GameObject> Eff;                   // the egg's reveal; its first child the picture
  engine::Ref<engine::Text> itemTime, keyTime;           // the item and key claims' status
  engine::Ref<engine::Text> isBuy0, isBuy1, isBuy2;      // the packages' labels

  // ---- the claims ----
  // 0 available, 1 taken and waiting for its reopening time.
  int gemActive = 0;
  int itemActive = 0;
  int keyActive = 0;
  // When each claim reopens: the gems and the key at the next UTC midnight,
  // the item 12 hours after the claim in local time.
  engine::DateTime energyTimeGem;
  engine::DateTime energyTimeKey;
  engine::DateTime energyTimeItem;
  engine::DateTime currentTime;
  // The eggs' pity counter: the 820-gem egg is a sure special once it is
  // down to 1.
  int defElement = 5;
  // The memory package owned, and its milestones paid.
  int pack = 0;
  std::array<int, kMilestones> packDone{};

  // ---- the buys ----
  void Gold(float amount);
  void Char(float pack);
  void itemPtGet();
  // The item draws: one or ten, basic or superior; paid only once dealt.
  void itemBasic();
  void itemSup();
  void itemBasicMultiple();
  void itemSupMultiple();
  // A spirit egg, 0 to 2 (100, 280, 820 gems): paid only once the storage
  // took the spirit.
  void Element(int egg);
  void package();
  void gem();
  void special();
  void chanceOpen();
  void chanceOff();

  // ---- the claims ----
  void ActivateGem();
  void ActivateKey();
  void ActivateItem();
  // The free gems were claimed.
  void DoneGem();
  // The free magic key was claimed.
  void Done();
  // The free item draw was claimed.
  void DoneItem();
  // The key claim open again.
  void Reset();
  void CheckGem();
  void CheckKey();
  void CheckItem();

  // The shop shown (the claims' watches started, the labels and counters
  // filled) and hidden.
  void Shown();
  void Hidden();

  // ---- the memory package and the package grants ----
  void LevelAch(int n);
  void ElementPack();
  void LevelPack();
  void KeyPack();
  // Gems with no payment: reached by no control.
  void Gem(int amount);

 private:
  engine::Routine GemWatch();
  engine::Routine KeyWatch();
  engine::Routine ItemWatch();
  void ItemLeft(engine::TimeSpan left);
  bool Afford(float price) const;
  void Draw(int kind, float price);
  void ShowPity();
  // The egg's notice and its reveal with the spirit's picture.
  void Reveal(const game::Element& spirit, int step);
  engine::RoutineHandle gemWatch_, keyWatch_, itemWatch_;
};

}  // namespace game
