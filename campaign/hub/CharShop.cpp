#include "campaign/hub/CharShop.h"

#include "campaign/TutorialMgr.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "core/record/SaveStore.h"
#include "platform/runtime/format.h"

namespace game {

namespace {
void Show(engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* object = o.get()) object->SetActive(shown);
}
}  // namespace

void CharShop::Methods(engine::MethodTable& t) { t.Method("First", &CharShop::First); }

void CharShop::OnEnable() {
  const bool storyPending = TutorialMgr::Instance().tut[10] == 1;
  int fresh = 0;
  if (!engine::Format::TryParseInt(SaveStore::GetString("charBool", "0"), fresh)) fresh = 0;
  if (fresh > 0) {
    if (!storyPending) Show(alarm, true);
    SaveStore::SetString("charBool", "0");
    SaveStore::Flush();
  } else if (!storyPending) {
    Show(alarm, false);
  }
}

void CharShop::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  camera.already = true;
  const int story = TutorialMgr::Instance().tut[10];
  if (story == 1) {
    station::StartStory(*this, "ArtiF");
  } else if (story == 4) {
    camera.OnlyLook(station::Keeper(*this));
    Invoke(engine::Name("First"), station::kFirstDelay);
    Show(charAlarm, true);
    Show(charAlarm2, true);
  } else {
    station::LookThenOpen(*this);
  }
}

void CharShop::First() {
  CameraMovement::Instance().uiCameraOff();
  Show(soul, true);
  station::OpenPanel(HubPanels::kArtifacts);
  Show(alarm, false);
}

}  // namespace game
