#include "campaign/hub/BasicShop1.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"

namespace game {

void BasicShop1::Methods(engine::MethodTable& t) { t.Method("First", &BasicShop1::First); }

void BasicShop1::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  station::LookThenOpen(*this);
}

void BasicShop1::First() {
  const PlayerData& record = PlayerData::Instance();
  if (record.PlayerLv > 6) {
    // The shop's own opener stays shut while another full-screen panel is open.
    if (!CameraMovement::Instance().already) station::OpenPanel(HubPanels::kGoldShop2);
  } else {
    EffectSet::Instance().TextSet(record.Pick("hub.gold_shop2.level"_text));
    // The look at the keeper froze him for the panel, and no panel opens
    // to free him: he walks again at the next tap.
    PlayerMovement::Instance().dontMove = false;
  }
}

}  // namespace game
