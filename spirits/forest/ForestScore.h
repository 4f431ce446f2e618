#pragma once
// The spirit forest's service: its panels, the start of a run for a forest
// ticket (Go), the kill count (CntSet), the best record (CntFinish) and the
// sweep that pays the best record's emblems for a ticket (GoSoon). It also
// holds the spirit shop's counts of the eggs the best record gates.
//
// The best record is read from the store when the service starts, so that a
// run's end compares against it and never lowers it.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

class ForestScore : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  // The cached instance, else the first in the scene, else a new object.
  static ForestScore& Instance();

  static constexpr const char* kBestKey = "maxCnt";

  // ---- authored ----
  engine::Ref<engine::GameObject> goPopUp;
  engine::Ref<engine::GameObject> tree;
  engine::Ref<engine::GameObject> hp;
  engine::Ref<engine::GameObject> option;
  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::GameObject> autos;
  std::array<engine::Ref<engine::GameObject>, 9> monsters;
  engine::Ref<engine::GameObject> goal;
  engine::Ref<engine::GameObject> monster;
  engine::Ref<engine::GameObject> points;
  engine::Ref<engine::Text> cnt;
  engine::Ref<engine::Text> energyTxt;
  engine::Ref<engine::Text> title;
  // ---- state ----
  int killCnt = 0;
  int maxCnt = 0;
  int sold0 = 0, sold1 = 0, sold2 = 0;
  engine::Ref<PlayerData> playerData;

  // The stored best: a text that is not a whole number of 0 or more reads as 0.
  static int StoredBest();
  // The emblems of a run of `kills` with the artifacts as they stand.
  static float RewardFor(int kills);

  void goPop();
  void goPopClose();
  void pop();
  void popOff();
  // Starts a run; without a whole ticket only a toast.
  void Go();
  // Pays the best record's emblems for a ticket, or a toast says why not.
  void GoSoon();
  void CntSet();
  void CntFinish();

  // A copy of template `index` at spawn point `point` under the run's
  // monster group (null without one).
  engine::GameObject* Spawn(int index, int point);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowTickets();
};

}  // namespace game
