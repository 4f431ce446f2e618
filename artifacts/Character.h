#pragma once
// The artifact collection and its panel. The levels and the resurrection
// tokens are the state's ArtifactRecord (State().artifacts), which every
// subsystem reads; this component opens and levels the artifacts on the panel
// the town's artifact station opens: five pages, one per grade, each page open
// once every artifact of the grade before it is open.
//
// Opening draws one unopened artifact of the shown grade for n x grade tokens
// (n already open); a level-up costs (level + 1) x 1, 1, 2, 2, 3. Both add the
// artifact's applied effect and keep the collection bonuses (artifacts/
// ArtifactRules.h), store what they changed and save the player record at
// once, so that a level never reaches the save without what it added.
#include <array>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/ArtifactRecord.h"

namespace game {

class Character : public engine::Component {
 public:
  static Character& Instance();
  static void Methods(engine::MethodTable& t);

  // Slots on the panel: as many as the largest grade.
  static constexpr int kSlots = ArtifactRecord::kGrade5;
  static constexpr int kPages = 5;
  // The opening lock lasts this long after an opening.
  static constexpr float kLockSeconds = 2;

  // What one slot shows (artifact i of the shown grade).
  struct Slot {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> frame, image;  // the frame shows the grade's colour
    engine::Ref<engine::Text> name, effect, level, cost;
    engine::Ref<engine::Button> levelUp;
  };

  // ---- the panel (scene links; any may be unset) ----
  engine::Ref<engine::Text> cntTxt;    // the tokens
  engine::Ref<engine::Text> required;  // the next opening's price, or the all-opened text
  std::array<Slot, kSlots> slots;
  std::array<engine::Ref<engine::Image>, kPages> tabs;  // the page buttons, the shown one lit
  engine::Ref<engine::GameObject> charPop;
  engine::Ref<engine::GameObject> activeEff;   // replayed when a page is shown
  engine::Ref<engine::GameObject> activeEff2;  // replayed when an artifact opens
  engine::Ref<engine::GameObject> alarm, alarmMap, alarmIn;  // notice marks, hidden at the close
  engine::Ref<engine::Image> get;              // the artifact just opened

  // ---- state ----
  int pageNumber = 0;    // page shown: grade pageNumber + 1
  bool actBool = false;  // the opening lock

  // The record it shows.
  ArtifactRecord& record() const;
  // Re-reads "charCnt"; an unreadable text keeps the count.
  void ReloadCharCnt() { record().ReadTokens(); }

  // Shows the panel on `page` (0 to 4), the tokens read again from the store.
  void Open(int page);
  // A page button: page n once every artifact of grade n is open.
  void page(int n);
  void Close();
  // Opens one artifact of the shown grade at random.
  void Activate();
  // Levels artifact `i` of the shown grade.
  void upgrade(int i);
  // Clears the opening lock.
  void Bool() { actBool = false; }
  void save();

  // Whether the panel is up.
  bool shown() const;

  void Start() override { ReloadCharCnt(); }

 private:
  // Writes page `page` into the slots, the tokens and the price.
  void Draw(int page);
  void Toast(const std::string& text) const;
  // The quest step after every action on the first grade.
  void QuestCheck();
};

}  // namespace game
