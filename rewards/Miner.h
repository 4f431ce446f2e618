#pragma once
// The idle mine: the miners dig while the device clock runs, and a collection
// pays gold and stones (and, with better equipment, enhancement and awakening
// stones and gems) for the minutes since the last one, up to 8 hours. An ad
// pays a collection twice; miners are hired for gems; the equipment in use
// (the player record's `axe`) sets the tier. The panel's objects are set by
// the rewards' part; every link may be unset in a bare scene.
#include <array>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/methods.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/GameState.h"

namespace game {

class Miner : public engine::Component {
 public:
  static Miner& Instance();
  static void Methods(engine::MethodTable& t);

  static constexpr int kPieces = 5;  // the equipment pieces 0 to 4
  static constexpr int kIcons = 6;   // miner icons lit at most

  // Hired miners plus the bonus of achievement 21: the state's MineRecord.
  int& miners = State().mine.miners;
  engine::DateTime energyTime;   // start of the mining period
  engine::DateTime currentTime;  // when the panel was last filled
  int choosen = 0;               // the equipment picked on its popup

  // ---- the panel (set by the part) ----
  engine::Ref<engine::GameObject> pop, addPop, axePop, popSelf, max, miner1, miner2, minerLook;
  engine::Ref<engine::Text> energyTxt, timeStart, reqGem, minerNow, axeNow, levNow, req;
  engine::Ref<engine::Image> effImg2, toolImg, effImg, toolStart;
  std::array<engine::Ref<engine::Image>, kIcons> minerCnt{}, startCnt{};
  // Sprites: the pieces, their effects, the lit miner icon.
  std::array<std::string, kPieces> tool{}, eff{};
  std::string minerOn;

  // The minutes since the period started, clamped to 0..480.
  double Minutes() const;

  void Ready();
  void Go2(int visit);
  void Go();
  void Finish();
  void Double();
  // The ad has paid: the doubled collection 2 s later. Answers whether it will pay.
  bool DoubleFinish();
  void DoubleLast();
  void AddPop();
  void Add();
  void AddClose();
  void close();
  // The page of the miners at work over the panel, and its close.
  void CrewPop();
  void CrewClose();

  // ---- the equipment ----
  void AxePop();
  void AxeClose();
  void Choice(int index);
  void Buy();
  void Change();
  void Axe();

  bool Shown() const;

 protected:
  void Start() override;

 private:
  void ReadPeriod();
  void ElapsedLine();
  void Collect(bool doubled);
  void HandOverAxe();
  void Own();
  void Toast(const std::string& text) const;
};

// The mithril axe lying in the world: touched by the hero it is found (the
// player record's `axe` 1) and hides; while found and not handed over it stays
// hidden.
class AxePickup : public engine::Component {
 protected:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
