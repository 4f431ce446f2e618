#pragma once
// Summon stat points: every raised unit is stronger by the points dealt to
// five kinds (melee attack, ranged attack, health, move speed, attack speed;
// a sixth counter only ever holds a saved value). The player earns a point by
// kills, each further one needing more; the stat window shows the counters
// and the kills, takes a new point, and takes one back for 200 gold to deal
// it again. A point is not chosen: the reel (SlotMachineMgrSummon) deals it.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace engine {
class Text;
}

namespace game {

class SlotMachineMgrSummon;

class SummonStat : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- scene links ----
  engine::Ref<engine::Text> MonsterKill;            // kills and the next requirement
  std::array<engine::Ref<engine::Text>, 5> stat;    // the counters of kinds 0 to 4
  std::array<engine::Ref<engine::Text>, 5> statPt;  // their effects
  engine::Ref<engine::GameObject> Deck;             // the reel's panel: showing it starts a spin
  engine::Ref<SlotMachineMgrSummon> reel;

  // Takes a new point when the kills allow it (the reel deals it).
  void Upgrade();
  // Takes back a point of one kind for 200 gold and deals it again.
  void SubMelee() { Redeal(0); }
  void SubRange() { Redeal(1); }
  void SubHp() { Redeal(2); }
  void SubMove() { Redeal(3); }
  void SubAtk() { Redeal(4); }
  void SubAtkRange() { Redeal(5); }
  // Shows the counters and the kills.
  void Refresh();
  // The window's close control (and the back key): closed unless the reel is up.
  void Close() { CloseWindow(); }
  bool CloseWindow();
  // True while the reel is shown or spinning.
  bool ReelUp() const;

  void OnEnable() override { Refresh(); }

 private:
  void Redeal(int kind);
};

}  // namespace game
