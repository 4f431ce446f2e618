#include "campaign/hub/TutArrive.h"

#include <array>

#include "campaign/PanelWidgets.h"
#include "campaign/TutorialMgr.h"
#include "campaign/hub/StationSteps.h"
#include "core/record/PlayerData.h"
#include "rewards/Miner.h"

namespace game {

void TutArrive::OnTriggerEnter(engine::Collider& other) {
  if (spot == 1 && station::IsHero(other)) ShowByStory();
}

void TutArrive::ShowByStory() {
  const auto& tut = TutorialMgr::Instance().tut;
  const PlayerData& record = PlayerData::Instance();
  // Every figure is hidden, then those the story has opened are shown again;
  // only the figures whose state changes are switched, so that a keeper who
  // stays does not start over (its station's switch-on work runs once).
  std::array<bool, kFigures> shown{};
  auto figure = [&shown](size_t i) { shown[i] = true; };
  auto mark = [this](size_t i) { engine::ShowIfAlive(alarm[i], true); };
  if (tut[3] > 0) {
    for (size_t i : {0u, 3u, 4u, 5u}) figure(i);
    if (tut[3] == 2) mark(0);
    const int miners = Miner::Instance().miners;
    if (miners == 1) figure(1);
    if (miners == 2) {
      figure(1);
      figure(2);
    }
    if (record.auto_ == 0) mark(3);
  }
  if (tut[5] > 0) {
    figure(6);
    if (tut[5] == 1) mark(6);
    if (tut[5] > 1 && record.fusionQ == 0) engine::ShowIfAlive(questFusion, true);
  }
  if (tut[8] > 0) {
    figure(7);
    if (tut[8] == 1) mark(7);
  }
  if (tut[10] > 0) {
    figure(8);
    if (tut[10] == 1) mark(8);
    if (tut[10] > 1 && tut[10] != 3 && (record.artiQ < 5 || record.artiQ2 <= 2)) {
      engine::ShowIfAlive(questArti, true);
    }
  }
  if (tut[17] > 0) figure(9);
  if (record.hard > 1) figure(10);
  for (size_t i = 0; i < mineNPC.size() && i < shown.size(); ++i) {
    engine::GameObject* o = mineNPC[i].get();
    if (o && o->activeSelf() != shown[i]) o->SetActive(shown[i]);
  }
}

}  // namespace game
