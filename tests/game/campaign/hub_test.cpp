// The town hub in the shipped world: the authored layout and its check, the
// stations that open their panels (or start their story) after the look at
// the keeper, the stand-in panels that the back key closes, and the
// sanctuary that heals the hero and his allies at most once in 3 s.
#include <gtest/gtest.h>

#include "hero/UnitHolder.h"
#include "campaign/TutorialMgr.h"
#include "campaign/hub/BasicShop1.h"
#include "campaign/hub/Grave.h"
#include "campaign/hub/HpRecover.h"
#include "campaign/hub/HubPanels.h"
#include "items/hub/InventoryUI.h"
#include "campaign/hub/Soul.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/hub/TownStory.h"
#include "rewards/Miner.h"
#include "campaign/travel/MapBase.h"
#include "campaign/travel/NextStage1.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/DataTable.h"
#include "state/SaveStore.h"
#include "platform/device/input.h"
#include "platform/ui/button.h"
#include "platform/world/nav_agent.h"
#include "platform/device/services.h"
#include "game/campaign/campaign_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

// Counts the refills a raised unit is told to do.
class RefillProbe : public engine::Component {
 public:
  // Registers the refill under the name "hpRecover", so that code which knows only the name can
  // reach it. Nothing in this file calls it directly, so another name here would leave the count
  // at 0 in the sanctuary test.
  static void Methods(engine::MethodTable& t) { t.Method("hpRecover", &RefillProbe::hpRecover); }
  void hpRecover() { ++refills; }
  int refills = 0;
};

// Counts the times its object is switched on.
class EnableProbe : public engine::Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

// Each test starts with the hero at the town's start and the keepers' story slots at 3. A test
// that needs a keeper's story still waiting sets the slot back itself.
class HubTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    SaveStore::SetString("optionMove", "0");
    // The refusal texts compared in the tests are the English ones.
    Record().language = 1;
    // Far enough in the story for every keeper to stand in the town.
    for (int slot : {3, 5, 8, 10, 17}) State().story.Set(slot, 3);
    // Comes after the story slots are set, because the town decides on arrival which keepers to
    // show.
    Arrive();
  }
  // The hero comes into the town again at its start.
  void Arrive() {
    // Two moves with frames after each: the world sees the hero away from the start before it sees
    // him come to it. With no frames between them only the last position would count, and a hero
    // already at the start would not have moved at all.
    PutHero({0, 0, -10});
    Run(0.1f);
    Leave();
    Run(0.1f);
  }
  // A name that is not in the shipped layout throws and ends the test with that name, so a renamed
  // row does not pass for a station that stays shut.
  const TownSpot& Spot(const std::string& name) {
    for (const TownSpot& s : TownLayout::Shipped()) {
      if (s.name == name) return s;
    }
    throw std::runtime_error("no town spot " + name);
  }
  // Only places the hero at the spot. The trigger answers in the frames that follow, so each use
  // needs a Run after it.
  void Enter(const std::string& name) {
    const TownSpot& s = Spot(name);
    PutHero({s.x, 0, s.z});
  }
  // The layout check refuses a trigger that covers the start, so standing there means standing in
  // no station.
  void Leave() { PutHero(Places::StartOf("Town")); }
  engine::Vec3 HeroAt() { return Hero().transform.position(); }
  HubPanels& Panels() { return *HubPanels::Current(); }
  bool StandInShown() { return Panels().standIn->activeSelf(); }
  // The back key, and the frames after it.
  void PressBack() {
    WorldTest::PressBack();
    Run(0.05f);
  }
};

// The object named `name` at or below `root`, on or off.
engine::GameObject* Below(engine::GameObject& root, const std::string& name) {
  // Depth first, the object itself before its children, and the first match wins. It walks the
  // transform tree without asking whether an object is on, which is what lets a test find a keeper
  // the town has hidden.
  if (root.name() == name) return &root;
  for (int i = 0; i < root.transform.childCount(); ++i) {
    if (engine::GameObject* found = Below(root.transform.GetChild(i)->gameObject(), name)) return found;
  }
  return nullptr;
}

TEST(TownLayoutTest, TheShippedTownLetsTheHeroWalkToEveryStation) {
  // Comparing with an empty list, not just asking for emptiness, prints the faults when there are
  // some.
  EXPECT_EQ(TownLayout::CheckShipped(), std::vector<std::string>{});
  // A table that lost its rows would have no faults either, so the number of spots is held to a
  // minimum.
  EXPECT_GE(TownLayout::Shipped().size(), 9u);
}

TEST(TownLayoutTest, TheCheckNamesTheRowOfEachFault) {
  const std::string head = "name\tkind\tx\tz\twidth\tdepth\tnum\tlabel\tlabelEng\tkeeper\tkeeperEng\n";
  // A station row with its names.
  auto row = [](const std::string& cells) { return cells + "\t상점\tShop\t-\t-\n"; };
  struct Case {
    std::string row;
    const char* fault;
  };
  const Case cases[] = {
      {row("Far\tBasicShop\t40\t0\t4\t3\t0"), "town.tsv:2: 'Far' cannot be reached from the start"},
      {row("OnStart\tHpRecover\t0\t0\t4\t4\t0"), "town.tsv:2: 'OnStart' covers the hero's start"},
      {row("OnMap\tCharShop\t0\t27\t4\t3\t0"), "town.tsv:2: 'OnMap' overlaps another trigger of the town"},
      // The army's altars stand in the grave, reached from its arrival.
      {row("Off\tSummon\t-9\t20\t4\t2\t0"), "town.tsv:2: 'Off' cannot be reached from the grave's arrival"},
      {row("OnArrival\tStat\t-54\t-6\t2\t2\t0"), "town.tsv:2: 'OnArrival' covers the hero's start"},
      {row("OnStory\tRemover\t-54\t-3\t4\t2\t0"), "town.tsv:2: 'OnStory' overlaps another trigger of the grave"},
  };
  // The town's other trigger, x -3 to 3 and z 25 to 29: 'OnMap' at (0, 27) falls inside it. The
  // rectangle given last to Check plays the same part for the grave, and 'OnStory' at z -3 reaches
  // over its edge.
  const std::vector<RectXZ> map{{-3, 25, 3, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::vector<std::string> errors =
        TownLayout::Check(TownLayout::Parse(head + c.row, "town.tsv"), Places::Shipped(), map, {{-58, -9, -50, -3}});
    // Stops here on an empty list, since front() must not be called on one.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), c.fault);
  }
  // Floor on both sides of a wall from edge to edge: the far side is cut off.
  std::vector<PlaceRect> split = {{"Town", "floor", "F", -10, -10, 10, 10, {}},
                                  {"Town", "wall", "W", 4, -11, 5, 11, {}},
                                  {"Town", "start", "S", 0, 0, 0, 0, {}}};
  EXPECT_EQ(TownLayout::Check(TownLayout::Parse(head + row("Near\tGemShop\t2\t5\t2\t2\t0") +
                                                    row("Far\tGemShop\t7\t5\t2\t2\t0"),
                                                "town.tsv"),
                              split, {}),
            std::vector<std::string>{"town.tsv:3: 'Far' cannot be reached from the start"});
  // The two spots lie 1 unit apart on each axis and are 4 by 3 in size. The pair is reported once,
  // against the later row.
  const std::vector<std::string> twice = TownLayout::Check(
      TownLayout::Parse(head + row("A\tGemShop\t-10\t0\t4\t3\t0") + row("B\tGemShop\t-9\t1\t4\t3\t0"),
                        "town.tsv"),
      Places::Shipped(), map);
  EXPECT_EQ(twice, std::vector<std::string>{"town.tsv:3: 'B' overlaps 'A'"});
  // An unknown kind, a flat volume, a station without its name, a name in one
  // language only, a name on the unseen arrival.
  for (const std::string& bad : {row("X\tInn\t0\t5\t2\t2\t0"), row("X\tGemShop\t0\t5\t0\t2\t0"),
                                 std::string("X\tGemShop\t0\t5\t2\t2\t0\t-\t-\t-\t-\n"),
                                 std::string("X\tGemShop\t0\t5\t2\t2\t0\t상점\t-\t-\t-\n"),
                                 row("X\tTutArrive\t0\t5\t2\t2\t1")}) {
    // These rows fail while being read, as an exception, where the ones above are read and then
    // listed by Check. ADD_FAILURE lets the remaining rows run when one is wrongly accepted.
    try {
      TownLayout::Parse(head + bad, "town.tsv");
      ADD_FAILURE() << bad;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find("town.tsv:2"), std::string::npos) << e.what();
    }
  }
}

TEST_F(HubTest, AStationOpensItsPanelAfterTheLookAndTheBackKeyClosesIt) {
  CameraMovement& camera = CameraMovement::Instance();
  InventoryUI& hub = InventoryUI::Instance();
  Enter("GoldShop");
  // Still looking at the keeper after 1 s, panel up after 1.5 s. The tests that expect a panel
  // therefore run at least 1.5 s after entering.
  Run(1.0f);
  EXPECT_FALSE(hub.isStoreActive);
  Run(0.5f);
  ASSERT_TRUE(hub.isStoreActive);
  EXPECT_TRUE(hub.shop->activeInHierarchy());
  EXPECT_FALSE(StandInShown());
  EXPECT_EQ(Panels().open, HubPanels::kGoldShop);
  EXPECT_TRUE(camera.already);
  // While it is open no other station opens anything.
  Enter("Jewelers");
  // Longer than the look, so a second station would have had time to open.
  Run(2);
  EXPECT_EQ(Panels().open, HubPanels::kGoldShop);
  EXPECT_FALSE(StandInShown());
  PressBack();
  EXPECT_FALSE(hub.isStoreActive);
  EXPECT_FALSE(hub.shop->activeInHierarchy());
  // The camera flag and the movement lock both have to be released, or the hero could not go on
  // after closing a panel.
  EXPECT_FALSE(camera.already);
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
}

TEST_F(HubTest, StationsWithTheirStoryPendingStartItInsteadOfThePanel) {
  // At 1 the keeper's story is still waiting; the 3 from SetUp is what lets the panel open in the
  // next test.
  State().story.Set(8, 1);
  Enter("DeathTokens");
  Run(2);
  EXPECT_FALSE(StandInShown());
  EXPECT_EQ(Panels().open, "");
  // The camera's target shows that the story has begun: it is the keeper now.
  EXPECT_EQ(CameraMovement::Instance().Player.get(), engine_->FindObject("DeathTokensKeeper"));
}

TEST_F(HubTest, TheDeathTokenKeeperOpensTheExchangeThatTakesOneTokenEach) {
  // One token and an empty counter make the exchange easy to follow: tokens go from 1 to 0,
  // energySoon from 0 to 1.
  Record().deadPoint = 1;
  Record().energySoon = 0;
  Enter("DeathTokens");
  Run(1.5f);
  engine::GameObject* panel = engine_->FindObject("SoulPanel");
  ASSERT_NE(panel, nullptr);
  Soul& soul = *panel->GetComponent<Soul>();
  EXPECT_EQ(soul.count->text, "1");
  EXPECT_TRUE(CameraMovement::Instance().already);
  soul.memory();
  EXPECT_EQ(Record().deadPoint, 0);
  EXPECT_FLOAT_EQ(Record().energySoon, 1);
  EXPECT_EQ(soul.count->text, "0");
  // The exchange stores both values itself, as text, with no separate save from the test.
  EXPECT_EQ(SaveStore::GetString("energySoon", ""), "1");
  EXPECT_EQ(SaveStore::GetString("deadPoint", ""), "0");
  EXPECT_TRUE(soul.clickEff->activeSelf());
  // With no token left every exchange only says so.
  const float gold = Record().gold;
  // Kept before the refused exchanges, which must change neither value nor take the tokens below
  // 0.
  const int stones = Record().statPt;
  soul.gold();
  soul.mp();
  EXPECT_EQ(EffectSet::Instance().lastText, "Insufficient death tokens.");
  EXPECT_FLOAT_EQ(Record().gold, gold);
  EXPECT_EQ(Record().statPt, stones);
  EXPECT_EQ(Record().deadPoint, 0);
  // The click effect switches itself off; 2.1 s after the last exchange it must be gone.
  Run(2.1f);
  EXPECT_FALSE(soul.clickEff->activeSelf());
  soul.close();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(CameraMovement::Instance().already);
}

TEST_F(HubTest, TheGravePortalOpensFromStorySlotThreeAtThreeUp) {
  struct Case {
    int slot;
    bool goes;
    bool mark;
  };
  // Slot 3 at 2 is too early, 3 and up opens the portal, and the mark lights at 4 alone, not at 5.
  for (const Case& c : {Case{2, false, false}, Case{3, true, false}, Case{4, true, true}, Case{5, true, false}}) {
    SCOPED_TRACE(c.slot);
    State().story.Set(3, c.slot);
    engine::GameObject& mark = engine_->FindObject("GraveGateKeeper")->transform.GetChild(0)->gameObject();
    // Switched off by hand each round, so a mark that is on afterwards was lit by this entry and
    // not by an earlier one.
    mark.SetActive(false);
    // Gives the list something to lose: passing the portal has to empty it.
    Registry().PlayerListInRoom.push_back(&Hero());
    Enter("GraveGate");
    Run(0.2f);
    engine::GameObject* grave = engine_->FindObject("Grave");
    EXPECT_EQ(grave != nullptr, c.goes);
    EXPECT_EQ(mark.activeSelf(), c.mark);
    if (c.goes) {
      EXPECT_TRUE(Registry().PlayerListInRoom.empty());
      EXPECT_LT((HeroAt() - engine_->FindObject("GraveArrival")->transform.position()).Length(), 0.01f);
      // The altar shows the nine figures of role 0 and holds him while they
      // appear; then he may walk, unless the grave's story takes him (slot 3
      // at 4 or 5).
      EXPECT_TRUE(PlayerMovement::Instance().dontMove);
      const engine::GameObject* figures = engine_->FindObject("AltarFigures");
      ASSERT_NE(figures, nullptr);
      for (int k = 0; k < figures->transform.childCount(); ++k) {
        // Every fifth child is a figure of role 0: children 0, 5, 10 and so on up to 40 for nine
        // figures. All others must be off.
        EXPECT_EQ(figures->transform.GetChild(k)->gameObject().activeSelf(), k % 5 == 0) << k;
      }
      if (c.slot == 3) {
        Run(2.0f);
        EXPECT_FALSE(PlayerMovement::Instance().dontMove);
      }
      // Puts the grave away again, so that the next round finds it only if the portal turns it on.
      grave->SetActive(false);
    } else {
      EXPECT_EQ(EffectSet::Instance().lastText,
                "You must have <color=green>Summoning Book</color> to enter. (Requires 1-3 miners to be rescued)");
    }
    Leave();
    Run(0.2f);
  }
}

TEST_F(HubTest, TheSecondGoldShopWantsLevelSeven) {
  // 6 and 7 are the two sides of the limit.
  Record().PlayerLv = 6;
  Enter("GoldShop2");
  Run(1.5f);
  EXPECT_FALSE(StandInShown());
  EXPECT_EQ(EffectSet::Instance().lastText, "You must reach level 7 to visit.");
  // The look froze him; with no panel to close, the refusal lets him go.
  Run(0.2f);
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  // The refusal used up this entry. The higher level counts only when he walks in anew.
  Leave();
  Run(2);
  Record().PlayerLv = 7;
  Enter("GoldShop2");
  Run(1.5f);
  EXPECT_EQ(Panels().open, HubPanels::kGoldShop2);
}

TEST_F(HubTest, TheSanctuaryHealsTheHeroAndHisAlliesAtMostOnceInThreeSeconds) {
  engine::GameObject* holder = UnitHolder();
  ASSERT_NE(holder, nullptr);
  // The probe sits two levels under the holder, as holder, group, unit, and the refill has to
  // reach that deep.
  engine::GameObject& group = engine_->CreateObject("UnitProbe", holder);
  RefillProbe& unit = engine_->CreateObject("Unit", &group).AddComponent<RefillProbe>();
  engine::GameObject& fire = *engine_->FindObject("SanctuaryFire");
  // Lowers both values the sanctuary restores, so a heal shows in health and in bullets, and a
  // missing one leaves exactly a fifth of the health.
  auto hurt = [&] {
    Record().currentHp = 0.2f * Record().maxHp;
    Record().currentBullet = 1;
  };
  hurt();
  Enter("Sanctuary");
  Run(0.2f);
  EXPECT_EQ(Record().currentHp, Record().maxHp);
  EXPECT_EQ(Record().currentBullet, Record().bullet);
  EXPECT_EQ(unit.refills, 1);
  EXPECT_EQ(EffectSet::Instance().lastText,
            "The state of the player and all summons will be restored upon approaching the sanctuary.");
  // The fire is drawn at double size while the wait runs and returns to 1 when it is over.
  EXPECT_FLOAT_EQ(fire.transform.localScale().x, 2);
  // Out and in again within the 3 s: nothing.
  Leave();
  Run(0.5f);
  hurt();
  Enter("Sanctuary");
  Run(0.5f);
  EXPECT_FLOAT_EQ(Record().currentHp, 0.2f * Record().maxHp);
  EXPECT_EQ(unit.refills, 1);
  Leave();
  // Counted from the first entry, the second came at 0.7 s and this run ends at 3.4 s. The wait is
  // over by then only if the entry that healed nothing did not start it again, which would have
  // lasted until 3.7 s.
  Run(2.2f);
  EXPECT_FLOAT_EQ(fire.transform.localScale().x, 1);
  Enter("Sanctuary");
  Run(0.2f);
  EXPECT_EQ(Record().currentHp, Record().maxHp);
  EXPECT_EQ(unit.refills, 2);
}

TEST_F(HubTest, TheTravelPanelsGraveButtonWantsStorySlotThreeExactly) {
  MapBase* travel = engine::FindExisting<MapBase>();
  ASSERT_NE(travel, nullptr);
  engine::GameObject& arrival = *travel->goal[MapBase::kGrave].get();
  engine::GameObject* travelButton = engine_->FindObject("TravelBtn");
  ASSERT_NE(travelButton, nullptr);
  // One value on each side of 3. The portal lets the hero in at 4 as well; this button must not.
  for (int slot : {2, 3, 4}) {
    SCOPED_TRACE(slot);
    State().story.Set(3, slot);
    Registry().PlayerListInRoom.push_back(&Hero());
    // Opens the panel through its button, so the link between the two is tested too.
    ASSERT_TRUE(travelButton->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(travel->pop->activeSelf());
    EXPECT_TRUE(CameraMovement::Instance().already);
    travel->Go(MapBase::kGrave);
    Run(0.2f);
    // The panel closes and frees the camera whether the trip is made or refused.
    EXPECT_FALSE(travel->pop->activeSelf());
    EXPECT_FALSE(CameraMovement::Instance().already);
    if (slot == 3) {
      EXPECT_LT((HeroAt() - arrival.transform.position()).Length(), 0.01f);
      EXPECT_TRUE(Registry().PlayerListInRoom.empty());
      // Brings him home, so both branches meet the check below and the next round starts from the
      // town.
      travel->Go(MapBase::kTown);
      Run(0.2f);
    } else {
      EXPECT_EQ(EffectSet::Instance().lastText, "You cannot enter through the map yet.");
      EXPECT_GT((HeroAt() - arrival.transform.position()).Length(), 10);
      // A refused trip does not empty the list for us, so the entry is removed before the next
      // round adds one.
      Registry().PlayerListInRoom.clear();
    }
    EXPECT_LT((HeroAt() - Places::StartOf("Town")).Length(), 0.01f);
  }
}

TEST_F(HubTest, TheFieldGateOpensOnceAreaTwoIsClearedAndThePanelLeadsBack) {
  // Slot 0 stays at 3 throughout; the change of slot 2 from 1 to 3 is what opens the gate.
  State().story.Set(0, 3);
  State().story.Set(2, 1);
  Enter("FieldGate");
  Run(0.2f);
  EXPECT_EQ(EffectSet::Instance().lastText, "The area cannot be moved yet.");
  EXPECT_EQ(engine_->FindObject("Field"), nullptr);
  // He stands in the gate's trigger, and has to step out before a second entry can count.
  Leave();
  Run(0.2f);

  State().story.Set(2, 3);
  Registry().PlayerListInRoom.push_back(&Hero());
  Enter("FieldGate");
  Run(0.2f);
  ASSERT_NE(engine_->FindObject("Field"), nullptr);
  EXPECT_LT((HeroAt() - Places::StartOf("Field")).Length(), 0.01f);
  EXPECT_TRUE(Registry().PlayerListInRoom.empty());
  // The hero walks in the field.
  Run(2);
  PlayerMovement::Instance().agent->SetEnabled(true);
  // The goal is about 7.2 units away (4 and 6 along the axes). Getting more than 3 units from the
  // start shows that the field's floor can be walked.
  PlayerMovement::Instance().agent->SetDestination(Places::StartOf("Field") + engine::Vec3{4, 0, 6});
  Run(3);
  EXPECT_GT((HeroAt() - Places::StartOf("Field")).Length(), 3);

  MapBase& travel = *engine::FindExisting<MapBase>();
  travel.Open();
  travel.Go(MapBase::kTown);
  Run(0.2f);
  EXPECT_LT((HeroAt() - Places::StartOf("Town")).Length(), 0.01f);
}

TEST_F(HubTest, TheTownShowsOnArrivalTheKeepersTheStoryHasOpened) {
  StoryProgress& story = State().story;
  // Searches below the town with Below, which also finds hidden objects. A misspelt name is thus a
  // failure of its own and cannot pass as "not shown".
  auto shown = [&](const char* name) {
    if (engine::GameObject* o = Below(*engine_->FindObject("Town"), name)) return o->activeInHierarchy();
    ADD_FAILURE() << "no " << name;
    return false;
  };
  // Clears the slots SetUp had opened; the change shows only after the next arrival.
  for (int k = 0; k < StoryProgress::kSlots; ++k) story.Set(k, 0);
  Arrive();
  for (const char* hidden : {"MineKeeper", "Miner1", "GraveGate", "Smithy", "DeathTokens", "Artifacts", "Essence"}) {
    EXPECT_FALSE(shown(hidden)) << hidden;
  }
  for (const char* always : {"GoldShop", "GoldShop2", "Jewelers", "Sanctuary", "FieldGate"}) {
    EXPECT_TRUE(shown(always)) << always;
  }

  story.Set(3, 2);
  // One miner brings out Miner1 alone, and the count of 2 further down adds Miner2.
  Miner::Instance().miners = 1;
  Record().auto_ = 0;
  Arrive();
  EXPECT_TRUE(shown("MineKeeper"));
  EXPECT_TRUE(shown("GraveGate"));
  EXPECT_TRUE(shown("Miner1"));
  EXPECT_FALSE(shown("Miner2"));
  // Mark names join the bearer, "Quest" and the mark. The keeper of station MineKeeper is
  // MineKeeperKeeper, hence MineKeeperKeeperQuest0; a figure such as Miner1 bears its mark
  // directly.
  EXPECT_TRUE(shown("MineKeeperKeeperQuest0"));
  EXPECT_TRUE(shown("Miner1Quest3"));
  EXPECT_FALSE(shown("DeathTokens"));

  Miner::Instance().miners = 2;
  story.Set(8, 1);
  story.Set(10, 2);
  Record().artiQ = 5;
  Record().artiQ2 = 3;
  Arrive();
  EXPECT_TRUE(shown("Miner2"));
  EXPECT_TRUE(shown("DeathTokensKeeperQuest7"));
  EXPECT_FALSE(shown("ArtifactsKeeperQuest8"));
  EXPECT_FALSE(shown("ArtifactsKeeperQuestArti"));  // both artifact quests done
  // One step back in one of the two quests is enough to bring the shared mark back.
  Record().artiQ2 = 2;
  Arrive();
  EXPECT_TRUE(shown("ArtifactsKeeperQuestArti"));
  // A keeper who stays is not switched off and on again by the next arrival.
  EnableProbe& probe = Below(*engine_->FindObject("Town"), "DeathTokens")->AddComponent<EnableProbe>();
  // Adding the probe may already count as an enable, so the test compares with this value and not
  // with 0.
  const int enables = probe.enables;
  Arrive();
  EXPECT_EQ(probe.enables, enables);
  // The death-token keeper stands in the town and his story waits.
  Enter("DeathTokens");
  // Slot 8 is still at 1, so after the look no panel may be open.
  Run(2);
  EXPECT_EQ(Panels().open, "");
}

TEST(TownStoryTest, TheShippedStoryNamesTownObjectsAndEachFaultIsNamedByRow) {
  EXPECT_EQ(TownStory::CheckShipped(), std::vector<std::string>{});
  const std::string head = "list\tindex\tobject\tbeside\tlabel\tlabelEng\n";
  const std::vector<std::string> errors = TownStory::Check(
      TownStory::Parse(head + "figure\t1\tMiner9\tNowhere\t광부\tMiner\nnpc\t0\tInn\t-\t-\t-\nmark\t2\tMiner9\t-\t-\t-\n"
                              "mark\t2\tSmithyKeeper\t-\t-\t-\n",
                       "town_story.tsv"),
      TownLayout::Shipped());
  EXPECT_EQ(errors, (std::vector<std::string>{"town_story.tsv:2: 'Nowhere' is no station of the town",
                                              "town_story.tsv:3: 'Inn' is no station, keeper or figure of the town",
                                              "town_story.tsv:5: mark 2 is given twice"}));
  // In turn: an npc index out of range, an unknown list, an npc with a neighbour, a figure without
  // one, a figure without a label, and an npc with a label. Parse must refuse each of them before
  // Check is reached.
  for (const char* bad : {"npc\t11\tSmithy\t-\t-\t-\n", "road\t0\tSmithy\t-\t-\t-\n",
                          "npc\t1\tSmithy\tSmithy\t-\t-\n", "figure\t1\tMiner9\t-\t광부\tMiner\n",
                          "figure\t1\tMiner9\tSmithy\t-\t-\n", "npc\t1\tSmithy\t-\t광부\tMiner\n"}) {
    try {
      TownStory::Parse(head + bad, "town_story.tsv");
      ADD_FAILURE() << bad;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find("town_story.tsv:2"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game::testing
