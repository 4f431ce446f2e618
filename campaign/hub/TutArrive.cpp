#include "campaign/hub/TutArrive.h"

#include <array>

#include "campaign/PanelWidgets.h"
#include "campaign/hub/StationSteps.h"
#include "core/record/PlayerData.h"
#include "rewards/Miner.h"
#include "state/GameState.h"

namespace game {

void TutArrive::OnTriggerEnter(engine::Collider& other) {
  if (spot == 1 && station::IsHero(other)) ShowByStory();
}

void TutArrive::ShowByStory() {
  const StoryProgress& story = State().story;
  const PlayerData& record = PlayerData::Instance();
  // Every figure is hidden, then those the story has opened are shown again;
  // only the figures whose state changes are switched, so that a keeper who
  // stays does not start over (its station's switch-on work runs once).
  std::array<bool, kFigures> shown{};
  auto figure = [&shown](size_t i) { shown[i] = true; };
  auto mark = [this](size_t i) { engine::ShowIfAlive(alarm[i], true); };
  if (story.mineQuestStarted()) {
    for (size_t i : {0u, 3u, 4u, 5u}) figure(i);
    if (story.minersMet()) mark(0);
    const int miners = Miner::Instance().miners;
    if (miners == 1) figure(1);
    if (miners == 2) {
      figure(1);
      figure(2);
    }
    if (record.auto_ == 0) mark(3);
  }
  if (story.smithReached()) {
    figure(6);
    if (story.smithPending()) mark(6);
    if (story.smithMet() && record.fusionQ == 0) engine::ShowIfAlive(questFusion, true);
  }
  if (story.soulReached()) {
    figure(7);
    if (story.soulPending()) mark(7);
  }
  if (story.collectorReached()) {
    figure(8);
    if (story.collectorPending()) mark(8);
    if (story.collectorQuestOpen() && (record.artiQ < 5 || record.artiQ2 <= 2)) {
      engine::ShowIfAlive(questArti, true);
    }
  }
  if (story.rogerInTown()) figure(9);
  if (record.hard > 1) figure(10);
  for (size_t i = 0; i < mineNPC.size() && i < shown.size(); ++i) {
    engine::GameObject* o = mineNPC[i].get();
    if (o && o->activeSelf() != shown[i]) o->SetActive(shown[i]);
  }
}

}  // namespace game
