#pragma once
// The four jewelers. An item handed to a free jeweler leaves the bag; two
// hours later on the device clock (or at once after a rewarded ad) the
// jeweler is ready and pays gems by the item's tier. Each jeweler is one
// GemSlot on its own row of the jewelers' panel, with its `slotnum`.
//
// What a jeweler holds is kept in the store: "gemSlot" + i, the item number
// ("0" free), and "gemTime" + i, when the work ends. Collecting pays the
// price of the stored item number, only while the jeweler holds a known item
// and its time has passed, and clears the jeweler and adds the gems in one
// save.
#include <array>
#include <optional>
#include <string>

#include "items/model/Item.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class GemSlot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr int kJewelers = 4;
  static constexpr double kWorkSeconds = 7200;
  // Gems for an item: a myth item 1700, else 7 x 3 to the power of its tier.
  static int Price(int itemNumber);
  // The countdown's text of a span still to run: "01H59Min".
  static std::string Countdown(engine::TimeSpan remaining);
  // The jeweler of number i in the running world, or nullptr.
  static GemSlot* Jeweler(int i);
  // The item a jeweler's stored number names, or nothing when free or unknown.
  static Item* StoredItem(int i);
  // When jeweler i's work ends, as stored (a text that does not read as a
  // date counts as now).
  static engine::DateTime StoredEnd(int i);
  // The rewarded ad's end of jeweler i's wait: its end time becomes now.
  // False for a jeweler that holds nothing.
  static bool Ad(int i);

  int slotnum = 0;
  bool on = false;  // working
  Item* item = nullptr;
  engine::DateTime energyTime, currentTime;

  // ---- this jeweler's widgets ----
  engine::Ref<engine::Image> itemIcon;  // its object is the busy marker
  engine::Ref<engine::Text> cost, name, energyTxt;
  engine::Ref<engine::GameObject> complete, Eff, adBtn;

  // Shows `shown` at this jeweler.
  void UpdateSlotUI(Item& shown);
  // Starts the work on the item of number `number`: two hours from now, saved.
  void Doing(int number);
  // Collects jeweler i (its ready mark's control).
  void Finish(int i);
  void Collect() { Finish(slotnum); }
  void RemoveSlot();
  void EffOff();
  // The ad offered for this jeweler.
  void AdBtn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Count();
};

}  // namespace game
