/*
 * Puts the dummy-test panel up and takes it down, keeping the shared panel level and the UI camera
 * in step with it. testerOn and testerOff undo each other's changes, so each opening needs its
 * closing. Both are registered by name, and the panel is reached through a reference that may be
 * empty.
 */
#include "campaign/tester/TesterPanel.h"

#include "core/camera/CameraMovement.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "enemies/tester/EnemyTester.h"
#include "platform/runtime/format.h"
#include "state/GameState.h"

namespace game {

void TesterPanel::Methods(engine::MethodTable& t) {
  t.Method("testerOn", &TesterPanel::testerOn);
  t.Method("testerOff", &TesterPanel::testerOff);
}

std::string TesterPanel::BestText(int language) {
  return "tester.best_total"_text.In(language) + engine::Format::N0(EnemyTester::StoredBest());
}

void TesterPanel::testerOn() {
  // Rebuilt on each opening, so a new best or a changed language shows the next time.
  if (engine::Text* text = best.get()) text->text = BestText(PlayerData::Instance().language);
  engine::ShowIfAlive(panel, true);
  State().panels.back = PanelLevels::kPanel;
  CameraMovement::Instance().uiCameraOff();
}

bool TesterPanel::Shown() const {
  const engine::GameObject* p = panel.get();
  return p != nullptr && p->activeInHierarchy();
}

void TesterPanel::testerOff() {
  engine::ShowIfAlive(panel, false);
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
