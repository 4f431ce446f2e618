// What a player reads in the world follows his language: every station and
// gate of the town says what it is, every keeper says who he is once the
// hero comes near, the combat buttons are labelled, a station whose panel is
// not built names itself rather than its panel, and the sound switches say
// when there is no device to hear them.
#include <gtest/gtest.h>

#include "campaign/Places.h"
#include "campaign/hub/Grave.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/NearName.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/hub/TownStory.h"
#include "campaign/travel/Teleport.h"
#include "core/language/Texts.h"
#include "items/hub/InventoryUI.h"
#include "core/sound/SoundManager.h"
#include "game/campaign/campaign_fixture.h"
#include "platform/device/services.h"
#include "platform/render/look.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_find.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

class NamesTest : public CampaignTest, public ::testing::WithParamInterface<int> {
 protected:
  NamesTest() { options_.language = GetParam(); }
  int Language() const { return GetParam(); }
  engine::GameObject& Station(const std::string& name) {
    engine::GameObject* o = engine_->FindObject(name);
    if (o == nullptr) throw std::runtime_error("no station " + name);
    return *o;
  }
  std::string Label(const engine::GameObject& o) {
    const engine::Look* look = o.GetComponent<engine::Look>();
    return look ? look->label : std::string("(no look)");
  }
};

TEST_P(NamesTest, EveryStationIsSignedAndEveryKeeperNamedNearHimInThePlayersLanguage) {
  StartWorld();
  // Far enough in the story for every keeper and both miners to stand in the
  // town: the hero comes into the town again.
  for (int slot : {3, 5, 8, 10, 17}) State().story.Set(slot, 3);
  State().mine.miners = 2;
  PutHero({0, 0, -10});
  Run(0.1f);
  PutHero(Places::StartOf("Town"));
  Run(0.1f);
  // The grave's stations live while their place is switched on, as its portal does.
  const Grave* portal = engine_->FindObjectOfType<Grave>(true);
  ASSERT_NE(portal, nullptr);
  travel::PlaceOf(portal->goal.get())->SetActive(true);
  Run(0.1f);
  for (const TownSpot& s : TownLayout::Shipped()) {
    if (s.label.ko.empty()) continue;  // unseen volumes
    SCOPED_TRACE(s.name);
    engine::GameObject& station = Station(s.name);
    EXPECT_EQ(Label(station), s.label.In(Language()));
    engine::GameObject& keeper = station.transform.GetChild(0)->gameObject();
    NearName* name = keeper.GetComponent<NearName>();
    ASSERT_EQ(name != nullptr, !s.keeper.ko.empty());
    if (name == nullptr) continue;
    // Off at the other side of the square, on beside him.
    PutHero({-s.x, 0, -s.z});
    Run(0.1f);
    EXPECT_EQ(Label(keeper), "");
    PutHero(keeper.transform.position() + engine::Vec3{0, 0, -2});
    Run(0.1f);
    EXPECT_EQ(Label(keeper), s.keeper.In(Language()));
  }
  // The miners beside the mine keeper are named too, once they stand there.
  for (const TownStoryRow& r : TownStory::Shipped()) {
    if (r.list != "figure") continue;
    engine::GameObject* figure = engine_->FindObject(r.object);
    ASSERT_NE(figure, nullptr) << r.object;
    PutHero(figure->transform.position() + engine::Vec3{2, 0, 0});
    Run(0.1f);
    EXPECT_EQ(Label(*figure), r.label.In(Language())) << r.object;
  }
}

TEST_P(NamesTest, TheCombatButtonsAndTheStandInReadInThePlayersLanguage) {
  StartWorld();
  const std::pair<const char*, const TextPair*> buttons[] = {
      {"AttackBtn", &"hero.button.attack"_text},          {"MeleeBtn", &"hero.button.melee"_text},
      {"DashBtn", &"hero.button.swift"_text},             {"PowerBtn", &"hero.button.power"_text},
      {"BackBtn", &"hero.button.rally"_text},             {"InfoBtn", &"hero.button.info"_text},
      {"AutoBattleBtn", &"hero.button.auto_battle"_text}, {"AutoMoveBtn", &"hero.button.auto_move"_text},
      {"AutoDashBtn", &"hero.button.auto_swift"_text},    {"AutoPowerBtn", &"hero.button.auto_power"_text},
  };
  for (const auto& [name, text] : buttons) {
    EXPECT_EQ(engine::ui::TextOf(*engine_, std::string("HUD/HeroButtons/") + name + "/Label"), text->In(Language()))
        << name;
  }
  // Without its panel the jewelers' door opens the stand-in, which says whose
  // door it is.
  InventoryUI::Instance().gem = engine::Ref<engine::GameObject>();
  HubPanels& panels = *HubPanels::Current();
  panels.Open(HubPanels::kJewelers);
  const std::string shown = panels.title->text;
  EXPECT_EQ(shown.find(HubPanels::kJewelers), std::string::npos) << shown;
  EXPECT_NE(shown.find(Language() == 0 ? "보석 세공소" : "Jewelers"), std::string::npos) << shown;
  panels.Close();
}

TEST_P(NamesTest, WithoutASoundDeviceTheSwitchesSaySoInsteadOfOn) {
  engine::Services::Get().noSoundDevice = true;
  StartWorld();
  SoundManager& sound = SoundManager::instance();
  ASSERT_NE(sound.check.get(), nullptr);
  EXPECT_EQ(sound.check->text, "options.sfx_no_device"_text.In(Language()));
  EXPECT_EQ(sound.checkBGM->text, "options.bgm_no_device"_text.In(Language()));
  // A switch pressed changes what is stored, never what is said.
  sound.SFXOn();
  EXPECT_EQ(sound.check->text, "options.sfx_no_device"_text.In(Language()));
}

INSTANTIATE_TEST_SUITE_P(Languages, NamesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Korean" : "English");
                         });

}  // namespace
}  // namespace game::testing
