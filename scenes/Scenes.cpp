#include "scenes/Scenes.h"

#include "army/AlliedTwin.h"
#include "army/ArmyPart.h"
#include "army/shots/ArmyShotTemplates.h"
#include "artifacts/ArtifactsPart.h"
#include "campaign/CampaignPart.h"
#include "campaign/Places.h"
#include "campaign/hub/HubPart.h"
#include "campaign/pickups/PickupTemplates.h"
#include "campaign/reincarnation/ReincarnationPanel.h"
#include "campaign/story/StoryPart.h"
#include "campaign/story/quests/QuestsPart.h"
#include "campaign/story/scripts/StoryScriptsPart.h"
#include "core/CoreParts.h"
#include "core/hud/EffectSet.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/BuildFailurePanel.h"
#include "core/title/Main.h"
#include "platform/runtime/journal.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "core/title/TitleScene.h"
#include "enemies/EnemiesPart.h"
#include "enemies/shots/EnemyShotTemplates.h"
#include "hero/HeroPart.h"
#include "hero/projectiles/ShotTemplates.h"
#include "items/ItemsPart.h"
#include "items/book/BookPart.h"
#include "items/draws/DrawsPart.h"
#include "items/economy/FieldItems.h"
#include "items/economy/SmithyPart.h"
#include "items/hub/MenuHubPart.h"
#include "items/jewelers/JewelersPart.h"
#include "items/shop/GoldShopsPart.h"
#include "rewards/AchievementPanel.h"
#include "rewards/CashPanel.h"
#include "rewards/MinePanel.h"
#include "rewards/RewardsPart.h"
#include "rewards/coupons/CouponPanel.h"
#include "rewards/daily/DailyPanels.h"
#include "rewards/levelup/SlotPanel.h"
#include "spirits/SpiritsPart.h"
#include "spirits/drops/ElementFieldItems.h"
#include "spirits/panel/SpiritPanel.h"
#include "spirits/shop/SpiritShopPanel.h"

namespace game {

namespace {

// The hero starts in the town.
void BuildHeroInTown(engine::Engine& e) { BuildHeroPart(e, Places::StartOf("Town")); }

// The parts of the game world, in build order. The records come first (the
// player record last among them, loading into the others), so that it has
// read the language before any language widget is switched on.
constexpr WorldPart kWorldParts[] = {
    BuildItemsPart,
    BuildSpiritsPart,
    BuildArtifactsPart,
    BuildMinerPart,
    BuildPlayerRecordPart,
    BuildPoolPart,
    BuildTownPart,
    BuildHeroInTown,
    BuildHeroGearPart,
    BuildEnemiesPart,
    BuildArmyPart,
    BuildCameraPart,
    BuildHudPart,
    BuildHeroPanelsPart,
    BuildMenuHubPart,
    BuildGoldShopsPart,
    BuildBookPart,
    BuildAdsAndDeathPart,
    BuildItemDrawsPart,
    BuildSmithyPart,
    BuildJewelersPart,
    BuildSpiritPanelPart,
    BuildSpiritShopPart,
    BuildCashPart,
    BuildCashPanelPart,
    BuildMinePanelPart,
    BuildAchievementPart,
    BuildSlotMachinePart,
    BuildDailyPart,
    BuildHeroControlsPart,
    BuildCampaignPart,
    BuildReincarnationPart,
    BuildHubPart,
    BuildStoryPart,
    BuildQuestsPart,
    BuildSoundPart,
    BuildCouponPart,  // after the options panel it adds its button to
    BuildStoryScenesPart,
    BuildRemindersPart,
};

}  // namespace

void RegisterSubsystems() {
  static const bool registered = [] {
    RegisterHeroShotTemplates();
    RegisterEnemyShotTemplates();
    RegisterAlliedTwins();
    RegisterArmyShotTemplates();
    RegisterPickupTemplates();
    RegisterItemTemplates();
    RegisterSpiritTemplates();
    return true;
  }();
  (void)registered;
}

void RegisterScenes(engine::Engine& engine) {
  RegisterSubsystems();
  engine.RegisterScene(0, "Title", BuildTitle);
  engine.RegisterScene(1, "World", BuildWorld);
  engine.RegisterScene(3, "Between", BuildBetween);
  // What the scene before left unsaved is saved before the next one builds,
  // so that a build that fails drops only what it wrote itself.
  engine.onSceneBuilding = [](int) { SaveStore::Flush(); };
  // A scene that failed to build never writes to the save, and says so over
  // everything it did build; the next scene that builds whole may write again.
  engine.onSceneBuildFailed = [&engine](int buildIndex) {
    SaveStore::HoldWrites("scene " + std::to_string(buildIndex) + " failed to build");
    BuildFailurePanel::Show(engine);
  };
  // A flush that fails (the disk full) is told once per failing stretch, in
  // the player's language, where he looks: the notices, else the title's.
  SaveStore::OnFlushFailed([] {
    const std::string& text = "save.flush_failed"_text.In(DisplayLanguage());
    if (EffectSet* notices = engine::FindExisting<EffectSet>()) {
      notices->TextSet(text);
    } else if (Main* title = engine::FindExisting<Main>()) {
      title->ShowNotice(text);
    } else {
      engine::Journal::Write("toast", text);
    }
  });
  // A scene load is the game's quiet moment: fold the save's write-ahead log
  // into the file there, so that flushes during play stay small.
  engine.onSceneLoaded = [&engine, previous = std::move(engine.onSceneLoaded)](int buildIndex) {
    if (!engine.sceneIncomplete()) SaveStore::ReleaseWrites();
    SaveStore::Checkpoint();
    if (previous) previous(buildIndex);
  };
}

void BuildWorld(engine::Engine& e) {
  // The records start afresh with the world, as its components do.
  ResetState();
  for (WorldPart part : kWorldParts) part(e);
}

}  // namespace game
