#pragma once
// One offer of the spirit shop (`slotnum` 0 to 9; the first one also runs
// the panel's steps). Spirit emblems buy the three mystery eggs and stones;
// the forest's best kill count gives the three better eggs, each a
// threshold that grows with every egg taken. The best kill count ("maxCnt")
// and the eggs taken ("sold0" .. "sold2") are read from the store into the
// forest's service (ForestScore) each time the shop is shown.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ElementShopSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr int kOffers = 10;

  // What the offer costs in emblems (0: none, a kill count instead).
  static int Price(int offer);
  // The best kill count offer 4, 5 or 6 needs after `sold` eggs taken; 0 for
  // the others.
  static int Threshold(int offer, int sold);

  // The offer whose buy popup is up.
  static int chosen;

  int slotnum = 0;
  bool item = true;  // the offer is authored; without one it opens nothing
  engine::Ref<engine::Image> itemIcon;
  const engine::AudioClip* menuClip = nullptr;
  engine::Ref<engine::GameObject> buy, buyEff, help;
  engine::Ref<engine::Text> charTxt, maxTxt;
  std::array<engine::Ref<engine::Text>, 3> reqNum;

  void Tap();
  void Buy();
  void pop();
  void popClose();
  // The shop shown (the first offer reads the store and the texts).
  void Show();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
};

}  // namespace game
