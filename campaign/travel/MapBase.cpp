/*
 * Runs the travel panel: Open and Close switch it together with the shared panel level and the UI
 * camera, and Go turns a button index into an arrival. Go leans on the travel helpers for the move
 * itself, then ends in Close whatever the outcome.
 */
#include "campaign/travel/MapBase.h"

#include <string>

#include "campaign/PanelWidgets.h"
#include "campaign/travel/Teleport.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "platform/runtime/log.h"
#include "state/GameState.h"
#include "state/GameState.h"

namespace game {


void MapBase::Methods(engine::MethodTable& t) {
  t.Method("Open", &MapBase::Open);
  t.Method("Close", &MapBase::Close);
  t.Method("Go", &MapBase::Go);
}

void MapBase::Open() {
  CameraMovement& camera = CameraMovement::Instance();
  // Nothing has been changed yet at this point, so a refused opening needs no undoing.
  if (camera.already) return;
  camera.uiCameraOff();
  State().panels.back = PanelLevels::kPanel;
  engine::ShowIfAlive(pop, true);
}

bool MapBase::Shown() const {
  const engine::GameObject* p = pop.get();
  return p != nullptr && p->activeInHierarchy();
}

void MapBase::Close() {
  State().panels.back = PanelLevels::kNothing;
  engine::ShowIfAlive(pop, false);
  engine::ShowIfAlive(summon, false);
  CameraMovement::Instance().uiCameraOn();
}

void MapBase::Go(int index) {
  // With the default five slots, -1 and 5 fail the range check, while 2 passes it but yields null
  // unless a spot was set there; both cases end in the warning below.
  engine::GameObject* spot =
      index >= 0 && static_cast<size_t>(index) < goal.size() ? goal[static_cast<size_t>(index)].get() : nullptr;
  const StoryProgress& story = State().story;
  if (spot == nullptr) {
    engine::log::Warning("MapBase.Go: no arrival spot " + std::to_string(index));
  } else if (index == kGrave) {
    if (story.graveOpenOnMap()) {
      travel::Arrive(spot);
      travel::ShowAltar(mon.get());
      // Arrive has already switched the grave's place on, so hiding the keeper comes after it.
      if (story.oldManLeftGrave()) engine::ShowIfAlive(old, false);
    } else {
      EffectSet::Instance().TextSet(PlayerData::Instance().Pick("travel.map.not_yet"_text));
    }
  } else {
    travel::Arrive(spot);
    SoundManager& sound = SoundManager::instance();
    sound.SFXPlay("teleport", sound.teleport);
    CameraMovement::Instance().birthEffect();
    if (engine::GameObject* effect = eff.get()) {
      // An effect left on from the last journey would not restart by being switched on again, so
      // it goes off first.
      effect->SetActive(false);
      effect->SetActive(true);
    }
  }
  Close();
}

}  // namespace game
