// Reincarnation: the popup with its token preview, the reincarnation that
// wipes this life's grades for resurrection tokens and reloads the world, the
// markers after the reload and the cooldown routine (which also lets the map
// shortcut work).
#include "core/language/Texts.h"
#include "state/GameState.h"
#include "campaign/PanelWidgets.h"
#include "campaign/map/MapScore.h"
#include "campaign/reincarnation/Countdown.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/world/nav_agent.h"
#include "state/ArtifactEffects.h"

namespace game {

using campaign_ui::SetText;

namespace {

// The full cooldown, 20 minutes, before the artifacts shorten it.
constexpr double kCooldownSeconds = 1200;

// Area 0 weighs 1.0 and area 10 weighs 1.3.
float AreaWeight(int area) { return 1.0f + 0.03f * static_cast<float>(area); }

int StoredFlag(const char* key) { return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0); }

}  // namespace

// Sums the same base pay as Activate but leaves out the random doubling, so the real payout can be
// higher. Areas 0 and 1 graded give 7 + 7.21 = 14.21.
float MapScore::TokenPreview() const {
  float tokens = 0;
  for (int j = 0; j < kAreas; ++j) {
    if (Score[static_cast<size_t>(j)] != 0) tokens += 7 * AreaWeight(j);
  }
  return tokens;
}

// Holds dontMove until popClose releases it, so each way out of the popup has to go through
// popClose.
void MapScore::Pop() {
  PlayerMovement::Instance().dontMove = true;
  // A popup over the stage map: the back key closes it, then the map.
  State().panels.back = PanelLevels::kPopup;
  engine::ShowIfAlive(reqReset, false);
  engine::ShowIfAlive(resetPop, true);
  SetText(resetPopCnt.get(),
          PlayerData::Instance().Pick("reincarnation.tokens_preview"_text) + engine::Format::N1(TokenPreview()));
}

void MapScore::popClose() {
  engine::ShowIfAlive(resetPop, false);
  State().panels.back = PanelLevels::kPanel;
  PlayerMovement::Instance().dontMove = false;
}

// The order matters: the tokens are counted from Score before the grades are wiped, and the stored
// marks are flushed before ResetGo reloads the scene.
void MapScore::Activate() {
  StoryProgress& story = State().story;
  if (!story.reincarnationTaught()) {
    Toast("reincarnation.locked"_text);
    return;
  }
  // Read from the store rather than from the member, so a cooldown begun before the last load
  // still counts.
  resetActive = StoredFlag("resetActive");
  if (resetActive != 0) {
    Toast("reincarnation.cooldown"_text);
    return;
  }
  ArtifactRecord& artifacts = State().artifacts;
  const int shorter = ArtifactLevels(artifacts, ArtifactEffect::kReincarnationCooldown);
  // Ten artifact levels take 100 seconds off, leaving 1100. Only this end date carries the
  // reduction; Check later works from its stored copy.
  energyTimeReset = engine::Clock::Now().AddSeconds(kCooldownSeconds - 10.0 * shorter);

  PlayerMovement& movement = PlayerMovement::Instance();
  // The agent is switched off before the hero is lifted by hand, so the two do not both set the
  // position.
  if (engine::NavAgent* agent = movement.agent.get()) agent->SetEnabled(false);
  engine::GameObject& hero = player ? *player.get() : movement.gameObject();
  engine::Vec3 at = hero.transform.position();
  at.y = 5;
  hero.transform.SetPosition(at);
  engine::ShowIfAlive(playerEff, true);
  engine::ShowIfAlive(playerEff2, true);

  // Each graded area pays 7 tokens, its weight growing with the area; the
  // artifacts' double roll pays twice and counts the extra as the bonus.
  const int doubleChance = 5 * ArtifactLevels(artifacts, ArtifactEffect::kReincarnationBonus);
  float tokens = 0, bonus = 0;
  for (int j = 0; j < kAreas; ++j) {
    if (Score[static_cast<size_t>(j)] == 0) continue;
    const float m = AreaWeight(j);
    // The chance is in thousandths and rolled for each area: 20 levels give 100, or 10 %. At level
    // 0 no roll can be below 0, so nothing doubles.
    if (engine::Random::Range(0, 1000) < doubleChance) {
      // The bonus is already part of tokens: a doubled area 10 adds 18.2 to tokens and 9.1 to
      // bonus.
      tokens += 14 * m;
      bonus += 7 * m;
    } else {
      tokens += 7 * m;
    }
  }
  // The fraction is dropped only here, after the sum: 14.21 credits 14 tokens, while the notice
  // shows 14.2.
  artifacts.AddTokens(static_cast<int>(tokens));
  const PlayerData& record = PlayerData::Instance();
  EffectSet& notices = EffectSet::Instance();
  notices.TextSet(record.Pick("reincarnation.tokens.head"_text) + engine::Format::N1(tokens) +
                  record.Pick("reincarnation.tokens.bonus"_text) + engine::Format::N1(bonus));
  Toast("reincarnation.started"_text);

  for (int l = 0; l < kAreas; ++l) Score[static_cast<size_t>(l)] = 0;
  LabyrinthRecord::Fields().Write(records, &LabyrinthRecord::Score);
  PlayerData::Instance().Save();
  popClose();
  // The three seconds leave the effects and notices on screen before the scene is loaded again.
  Invoke("ResetGo", 3.0f);

  // Left for TutCheck, which shows the markers after the reload.
  SaveStore::SetString("resetCheck", "1");
  SaveStore::SetString("energyTimeReset", FormatStoredDate(energyTimeReset));
  PlayerData::Instance().Store(&PlayerRecord::energySoon);
  resetActive = 1;
  SaveStore::SetString("resetActive", "1");
  // The artifact keeper's chain moves on at the next load.
  if (!story.collectorPaid()) story.StoreForNextLoad(StoryProgress::kCollector, StoryProgress::kCollectorAfterReincarnation);
  SaveStore::Flush();
  StartRoutine(engine::Name("Check"));
}

void MapScore::ResetGo() {
  SaveStore::SetString("charBool", "1");
  SaveStore::Flush();
  engine().LoadScene(1);
}

// The mark stays stored until the collector's step is reached, then is cleared as the markers
// appear, so one reincarnation shows them once.
void MapScore::TutCheck() {
  resetCheck = StoredFlag("resetCheck");
  if (resetCheck != 1 || !State().story.collectorReached()) return;
  engine::ShowIfAlive(alarmMain, true);
  engine::ShowIfAlive(alarmMap, true);
  SaveStore::SetString("resetCheck", "0");
  SaveStore::Flush();
}

// Polls the stored end date until the cooldown is over, then shows the ready text; with no
// cooldown running it goes straight there. The map shortcut's flag is set after the first four
// seconds in either case.
engine::Routine MapScore::Check() {
  co_await engine::WaitSeconds(3.0f);
  co_await engine::WaitSeconds(1.0f);
  can = true;
  resetActive = StoredFlag("resetActive");
  // Shows whole minutes only, so the last 59 seconds read "00".
  auto showLeft = [this](engine::TimeSpan left) {
    const PlayerData& record = PlayerData::Instance();
    SetText(resetTime.get(), record.Pick("reincarnation.wait.head"_text) + countdown::Minutes(left) +
                                 record.Pick("reincarnation.wait.minutes"_text));
  };
  while (resetActive == 1) {
    // The end is read from the store on each poll; if its text is unreadable, a full 20 minutes
    // begins, without the artifacts' reduction.
    energyTimeReset = countdown::ReadEnd("energyTimeReset", kCooldownSeconds);
    currentTime = engine::Clock::Now();
    engine::TimeSpan left = energyTimeReset - currentTime;
    if (left > engine::TimeSpan{}) {
      showLeft(left);
      co_await engine::WaitSeconds(3.0f);
      continue;
    }
    // The first poll with no time left does not end the cooldown. The end and the clock are read
    // again three seconds later, and only a second result of zero or less clears the flag.
    co_await engine::WaitSeconds(3.0f);
    energyTimeReset = countdown::ReadEnd("energyTimeReset", kCooldownSeconds);
    currentTime = engine::Clock::Now();
    left = energyTimeReset - currentTime;
    if (left > engine::TimeSpan{}) {
      showLeft(left);
    } else {
      resetActive = 0;
      SaveStore::SetString("resetActive", "0");
    }
    co_await engine::WaitSeconds(3.0f);
  }
  SetText(resetTime.get(), PlayerData::Instance().Pick("reincarnation.ready"_text));
}

}  // namespace game
