#include "campaign/tester/TesterPanel.h"

#include "core/camera/CameraMovement.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "enemies/tester/EnemyTester.h"
#include "platform/runtime/format.h"

namespace game {

void TesterPanel::Methods(engine::MethodTable& t) {
  t.Method("testerOn", &TesterPanel::testerOn);
  t.Method("testerOff", &TesterPanel::testerOff);
}

std::string TesterPanel::BestText(int language) {
  return "tester.best_total"_text.In(language) + engine::Format::N0(EnemyTester::StoredBest());
}

void TesterPanel::testerOn() {
  if (engine::Text* text = best.get()) text->text = BestText(PlayerData::Instance().language);
  engine::ShowIfAlive(panel, true);
  CameraMovement::Instance().uiCameraOff();
}

void TesterPanel::testerOff() {
  engine::ShowIfAlive(panel, false);
  CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
