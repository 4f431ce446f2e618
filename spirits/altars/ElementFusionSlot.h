#pragma once
// One of the two egg altars of the spirit panel (`slotnum` 0 altar 1, 1
// altar 2). An egg placed on it hatches after a fixed number of hours of the
// device clock (two fewer for each bonus package owned; one ad per egg cuts
// two more), then the hatch button gives a spirit of a random kind whose
// grade the egg and the altar roll. Its state lives in the save store, so a
// countdown goes on while the game is closed:
//
//   "elementFusionSlot1", "elementFusionSlot2"   the egg's number, "0" empty
//   "elementFusionTime", "elementFusionTime2"    the hatch moment (a stored date)
//   "adDone1", "adDone2"                         "1" once the ad cut was used
#include <optional>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "spirits/Element.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ElementFusionData;

class ElementFusionSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr int kAdCutMinutes = 120;

  // Hours an egg (1 to 6: numbers 55 to 60) takes, before the packages.
  static int Hours(int egg);
  // The step egg number `number` hatches into on `altar` (1 or 2) for a roll
  // r of 0 to 99; -1 for a number that is no egg.
  static int Step(int number, int altar, int r);

  // Altar 1 and altar 2 hold an egg.
  static bool on1, on2;

  int slotnum = 0;
  Element* item = nullptr;
  engine::Ref<engine::Image> itemIcon;   // the egg's picture
  engine::Ref<engine::Image> itemIcon2;  // altar 2's occupied picture
  const engine::AudioClip* menuClip = nullptr;
  engine::Ref<ElementFusionData> fusionBtn;
  engine::Ref<engine::GameObject> activeEff;
  engine::Ref<engine::GameObject> ad1, ad2;
  engine::DateTime currentTime;
  engine::DateTime energyTime, energyTime2;
  engine::Ref<engine::Text> energyTxt, energyTxt2;
  int adDone1 = 0, adDone2 = 0;

  int altar() const { return slotnum + 1; }
  bool on() const { return slotnum == 0 ? on1 : on2; }

  // Places egg 1 to 6 on this altar: its hatch moment stored, the countdown on.
  void Doing(int egg);
  // Shows `egg` as placed: n 1 the egg's picture, n 2 altar 2's.
  void UpdateSlotUI(Element* egg, int n);
  // The hatch button: `altar` 0 is altar 1.
  void Finish(int altar);
  // The ad cut, once per egg; false when there is nothing to cut.
  bool AdGet1();
  bool AdGet2();
  void Restart1() { StartRoutine(timeCal(1)); }
  void Restart2() { StartRoutine(timeCal(2)); }
  engine::Routine timeCal(int n);
  // Reads the altar back from the store (each time the panel shows it).
  void Show();

  void OnEnable() override { Show(); }

 private:
  bool& On() { return slotnum == 0 ? on1 : on2; }
  engine::DateTime& HatchAt() { return slotnum == 0 ? energyTime : energyTime2; }
  int& AdDone() { return slotnum == 0 ? adDone1 : adDone2; }
  engine::Text* Countdown() const { return (slotnum == 0 ? energyTxt : energyTxt2).get(); }
  const engine::Ref<engine::GameObject>& AdButton() const { return slotnum == 0 ? ad1 : ad2; }
  // The stored hatch moment; nullopt when it does not read.
  std::optional<engine::DateTime> StoredHatch(engine::DateTime now) const;
  void Refresh();
  bool AdGet(int n);
  void RestartEffect();
};

}  // namespace game
