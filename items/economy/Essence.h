#pragma once
// The essence side of the smithy. One special, legend or myth item placed in
// the essence slot is broken into essence (Split), crafted into better gear
// (Fusion), raised a transcendence grade (GradeUp, myth only) or taken back
// (Back). The slot's item is out of the bag while it is there.
//
// Every action that grants an item checks the bag's room for it before it
// spends essence, and ends in one save of the player record.
#include <vector>

#include "items/model/Item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The essence slot's list, on the hub's object "MpBtn": at most one entry,
// restored from "mpSlot" at start.
class MpData : public engine::Component {
 public:
  static MpData& Instance();

  std::vector<Item*> stocks;

 protected:
  void Start() override;
};

class MpSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // What a craft costs, and a decomposition gives.
  static constexpr int kLegendCraft = 15, kMythCraft = 45, kMythRecraft = 3;
  // Greater essence for the next grade of a myth item at grade g.
  static constexpr int GradeCost(int grade) { return 2 * grade + 1; }

  Item* item = nullptr;
  int basicMp = 0, supMp = 0;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> basicTxt, supTxt;

  void Split();
  void Fusion();
  void GradeUp();
  void Back();
  void UpdateSlotUI();
  void RemoveSlot();

 protected:
  void OnEnable() override;

 private:
  // The slot emptied after an action: the list, "mpSlot", the bag sorted and
  // redrawn, the view, one save.
  void Finish();
  void ShowCounts();
};

}  // namespace game
