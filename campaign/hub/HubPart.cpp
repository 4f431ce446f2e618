#include "campaign/hub/HubPart.h"

#include <string>

#include "army/altar/GraveAltars.h"
#include "army/altar/Summon.h"
#include "hero/UnitHolder.h"
#include "items/book/BookPart.h"
#include "campaign/hub/BasicShop.h"
#include "campaign/hub/BasicShop1.h"
#include "campaign/hub/BasicShop2.h"
#include "campaign/hub/BasicShop3.h"
#include "campaign/hub/CharShop.h"
#include "campaign/hub/ElementStation.h"
#include "campaign/hub/GemShop.h"
#include "campaign/hub/Grave.h"
#include "campaign/hub/HpRecover.h"
#include "campaign/hub/HubPanels.h"
#include "campaign/hub/NearName.h"
#include "campaign/hub/SmithShop.h"
#include "campaign/hub/Soul.h"
#include "campaign/hub/TownLayout.h"
#include "campaign/hub/TownStory.h"
#include "campaign/hub/TutArrive.h"
#include "campaign/Marks.h"
#include "campaign/forest/ForestArea.h"
#include "campaign/tester/TesterGo.h"
#include "campaign/Places.h"
#include "campaign/travel/NextStage1.h"
#include "campaign/travel/Teleport.h"
#include "campaign/travel/TravelPanel.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/sound/SoundClips.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "rewards/Miner.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;

// Canvas order of the stand-in panels: with the other pausing panels.
constexpr int kPanelSortOrder = 20;

// The death-token exchange: its count, one button per exchange and the close.
Soul& BuildSoulPanel(engine::Engine& e, GameObject& canvas) {
  GameObject& panel = widgets::Panel(e, "SoulPanel", canvas, widgets::kScreen, false);
  Soul& soul = panel.AddComponent<Soul>();
  soul.soul = &panel;
  const int shown = DisplayLanguage();
  widgets::Line(e, "SoulTitle", panel, {0.5f, 0.9f}, {900, 100}, 52, "hub.soul.title"_text);
  GameObject& count = widgets::Widget(e, "Count", panel, {0.5f, 0.8f}, {600, 140});
  soul.count = &widgets::Label(e, "Text", count, "0", 72);
  const char* controls[] = {"gold", "memory", "control", "mp", "dmg"};
  const TextPair* labels[] = {&"hub.soul.button.gold"_text, &"hub.soul.button.memory"_text,
                              &"hub.soul.button.control"_text, &"hub.soul.button.mp"_text,
                              &"hub.soul.button.dmg"_text};
  for (int i = 0; i < 5; ++i) {
    const float y = 0.65f - 0.09f * static_cast<float>(i);
    widgets::MakeButton(e, controls[i], panel, {0.5f, y}, {600, 130}, labels[i]->In(shown)).AddCall(soul, controls[i]);
  }
  widgets::MakeButton(e, "close", panel, {0.5f, 0.12f}, {360, 130}, "X").AddCall(soul, "close");
  GameObject& effect = widgets::Widget(e, "ClickEff", panel, {0.5f, 0.8f}, {700, 180});
  effect.SetActive(false);
  soul.clickEff = &effect;
  return soul;
}

Soul& BuildPanels(engine::Engine& e) {
  GameObject& canvas = e.CreateObject("HubCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kPanelSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  HubPanels& panels = canvas.AddComponent<HubPanels>();
  GameObject& standIn = widgets::Panel(e, "HubPanel", canvas, widgets::kScreen, false);
  GameObject& title = widgets::Widget(e, "Title", standIn, {0.5f, 0.55f}, {900, 400});
  panels.title = &widgets::Label(e, "Text", title, "", 56);
  panels.standIn = &standIn;
  engine::Ref<HubPanels> door = &panels;
  widgets::MakeButton(e, "HubPanelClose", standIn, {0.5f, 0.2f}, {300, 110}, "X").AddListener([door] {
    if (HubPanels* p = door.get()) p->Close();
  });
  Soul& soul = BuildSoulPanel(e, canvas);
  engine::Ref<GameObject> soulPanel = &soul.gameObject();
  panels.SetOpener(HubPanels::kDeathTokens, [soulPanel] {
    engine::ShowIfAlive(soulPanel, true);
  });
  // A name nobody opens shows the stand-in; the back key closes it and the
  // exchange.
  engine::Ref<HubPanels> panelsRef = &panels;
  PanelLevels& levels = State().panels;
  levels.standIn = [panelsRef](std::string_view name) {
    if (HubPanels* p = panelsRef.get()) p->OpenStandIn(name);
  };
  levels.AddPanelCloser([panelsRef] {
    if (HubPanels* p = panelsRef.get(); p != nullptr && p->StandInShown()) p->Close();
  });
  engine::Ref<Soul> soulRef = &soul;
  levels.AddPanelCloser([soulRef, soulPanel] {
    const engine::GameObject* shown = soulPanel.get();
    if (Soul* s = soulRef.get(); s != nullptr && shown != nullptr && shown->activeSelf()) s->close();
  });
  return soul;
}

// The keeper stands beside the volume on the side of the square's middle
// (behind it, towards -z, for a volume in the middle); in the grave, behind
// the volume as the hero walks up from the arrival.
engine::Vec3 KeeperOffset(const TownSpot& s) {
  if (s.place == "Grave") return {0, 0, s.depth / 2 + 1};
  if (s.x < 0) return {s.width / 2 + 1, 0, 0};
  if (s.x > 0) return {-(s.width / 2 + 1), 0, 0};
  return {0, 0, -(s.depth / 2 + 1)};
}

void AddStation(GameObject& o, const TownSpot& s) {
  if (s.kind == "BasicShop") o.AddComponent<BasicShop>();
  else if (s.kind == "BasicShop1") o.AddComponent<BasicShop1>();
  else if (s.kind == "BasicShop3") o.AddComponent<BasicShop3>();
  else if (s.kind == "CharShop") o.AddComponent<CharShop>();
  else if (s.kind == "GemShop") o.AddComponent<GemShop>();
  else if (s.kind == "SmithShop") o.AddComponent<SmithShop>().num = s.num;
  else if (s.kind == "ElementAltar") o.AddComponent<ElementStation>().panel = HubPanels::kEggAltars;
  else if (s.kind == "ElementShop") o.AddComponent<ElementStation>().panel = HubPanels::kSpiritShop;
}

// The grave: its place (off until the portal switches it on), the arrival
// spot and its old keeper; the portal's tutorial mark over its keeper.
void BuildGrave(engine::Engine& e, GameObject& portal, GameObject& keeper) {
  const engine::Vec3 start = Places::Build(e, Places::Shipped(), "Grave");
  GameObject* place = e.FindObject("Grave");
  Grave& grave = portal.AddComponent<Grave>();
  if (place == nullptr) return;
  GameObject& goal = e.CreateObject("GraveArrival", place);
  goal.transform.SetPosition(start);
  // The place's root stands at the origin.
  GameObject& old = campaign_ui::Disc(e, "GraveOld", place, start + engine::Vec3{3, 0, 4}, {0.8f, 0.8f, 0.9f, 1}, 1,
                                      campaign_ui::kFigureOrder);
  GameObject& mark = campaign_ui::Disc(e, "GraveGateMark", &keeper, {0, 0, 1.2f}, {0.3f, 1.0f, 0.4f, 1}, 0.5f);
  mark.SetActive(false);
  grave.goal = &goal;
  grave.old = &old;
  grave.alarmTut = &mark;
  place->SetActive(false);
}

// The object named `name` at or below `root`, switched on or not.
GameObject* FindBelow(GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (int i = 0; i < root.transform.childCount(); ++i) {
    if (GameObject* found = FindBelow(root.transform.GetChild(i)->gameObject(), name)) return found;
  }
  return nullptr;
}

GameObject& StoryMark(engine::Engine& e, GameObject& over, const char* name) {
  GameObject& mark = campaign_ui::Disc(e, over.name() + name, &over, {0, 0, 1.6f}, {1.0f, 0.85f, 0.2f, 1}, 0.6f);
  mark.SetActive(false);
  return mark;
}

// The story's figures and marks of the town (data/town_story.tsv), given to
// the arrival volume.
void BuildTownStory(engine::Engine& e, GameObject& town) {
  std::vector<TutArrive*> arrivals = town.GetComponentsInChildren<TutArrive>();
  for (const TownStoryRow& r : TownStory::Shipped()) {
    if (r.list == "figure") {
      GameObject* station = FindBelow(town, r.beside);
      GameObject* keeper = station ? FindBelow(*station, r.beside + "Keeper") : nullptr;
      if (keeper == nullptr) continue;
      // The town's root stands at the origin.
      GameObject& figure =
          campaign_ui::Disc(e, r.object, &town,
                            keeper->transform.position() + engine::Vec3{0, 0, 1.5f * static_cast<float>(r.index)},
                            {0.75f, 0.65f, 0.5f, 1}, 0.9f, campaign_ui::kFigureOrder);
      figure.AddComponent<NearName>().name = r.label.In(DisplayLanguage());
      continue;
    }
    GameObject* object = FindBelow(town, r.object);
    if (object == nullptr) continue;
    for (TutArrive* arrival : arrivals) {
      const size_t i = static_cast<size_t>(r.index);
      if (r.list == "npc") arrival->mineNPC[i] = object;
      else if (r.list == "mark") arrival->alarm[i] = &StoryMark(e, *object, ("Quest" + std::to_string(i)).c_str());
      else if (r.list == "fusion") arrival->questFusion = &StoryMark(e, *object, "QuestFusion");
      else if (r.list == "arti") arrival->questArti = &StoryMark(e, *object, "QuestArti");
    }
  }
}

// The mine's links into the town: its keeper, at whom the camera looks when
// the axe is handed over, and the figures of the first and second miner
// (figures 1 and 2 of the arrival volume), whom a hire shows.
void LinkMine(GameObject& town) {
  Miner& mine = Miner::Instance();
  for (const TownSpot& s : TownLayout::Shipped()) {
    if (s.place != "Town" || s.kind != "BasicShop3") continue;
    if (GameObject* keeper = FindBelow(town, s.name + "Keeper")) mine.minerLook = keeper;
  }
  for (const TownStoryRow& r : TownStory::Shipped()) {
    if (r.list != "figure" || (r.index != 1 && r.index != 2)) continue;
    GameObject* figure = FindBelow(town, r.object);
    if (figure == nullptr) continue;
    (r.index == 1 ? mine.miner1 : mine.miner2) = figure;
  }
}

void BuildStation(engine::Engine& e, GameObject& root, const TownSpot& s, Soul& soul) {
  GameObject& o = e.CreateObject(s.name, &root);
  o.transform.SetPosition({s.x, 0, s.z});
  engine::Collider& volume = o.AddComponent<engine::Collider>();
  volume.SetBox({s.width, 4, s.depth});
  volume.SetTrigger(true);
  if (s.kind == "TutArrive") {
    // Unseen: the ground where the hero arrives.
    o.AddComponent<TutArrive>().spot = s.num;
    return;
  }
  if (s.kind == "SummonStart") {
    // Unseen: the way into the grave's altars.
    BuildSummonStart(e, o);
    return;
  }
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Box;
  look.color = s.kind == "HpRecover" ? engine::Color{0.35f, 0.7f, 0.9f, 1} : engine::Color{0.7f, 0.6f, 0.3f, 1};
  look.width = s.width;
  look.depth = s.depth;
  look.order = 1;
  look.label = s.label.In(DisplayLanguage());
  // Child 0: the keeper the camera looks at (the sanctuary's flame).
  const bool sanctuary = s.kind == "HpRecover";
  GameObject& keeper = campaign_ui::Disc(e, s.name + (sanctuary ? "Fire" : "Keeper"), &o, KeeperOffset(s),
                                         sanctuary ? engine::Color{1.0f, 0.6f, 0.2f, 1} : engine::Color{0.9f, 0.85f, 0.7f, 1},
                                         1, campaign_ui::kFigureOrder);
  if (!s.keeper.ko.empty()) keeper.AddComponent<NearName>().name = s.keeper.In(DisplayLanguage());
  if (s.kind == "BasicShop2") {
    // The keeper's mark: shown while the hero holds death tokens.
    GameObject& mark = campaign_ui::Disc(e, s.name + "Mark", &keeper, {0, 0, 1.2f}, {1.0f, 0.3f, 0.3f, 1}, 0.5f);
    mark.SetActive(false);
    BasicShop2& station = o.AddComponent<BasicShop2>();
    station.alarm = &mark;
    station.soul = &soul.gameObject();
    soul.alarm = &mark;
  } else if (s.kind == "InvenShop") {
    // The keeper's mark: shown while an entry of the book can be claimed.
    GameObject& mark = campaign_ui::Disc(e, s.name + "Mark", &keeper, {0, 0, 1.2f}, {1.0f, 0.85f, 0.2f, 1}, 0.5f);
    mark.SetActive(false);
    BuildBookStation(o, mark);
  } else if (s.kind == "Grave") {
    BuildGrave(e, o, keeper);
  } else if (s.kind == "NextStage1") {
    o.AddComponent<NextStage1>().goal = &TravelPanel::BuildField(e);
  } else if (s.kind == "TesterGo") {
    BuildTesterGo(e, o);
  } else if (s.kind == "Forest") {
    BuildForestArea(e, o);
  } else if (s.kind == "Summon") {
    Summon& altar = BuildSummonAltar(e, o);
    altar.number = s.num;
    for (Grave* grave : e.FindObjectsOfType<Grave>(true)) grave->mon = &altar;
  } else if (s.kind == "Remover") {
    BuildRemover(e, o);
  } else if (s.kind == "Stat") {
    BuildStatKeeper(e, o);
  } else if (sanctuary) {
    HpRecover& heal = o.AddComponent<HpRecover>();
    heal.fire = &keeper;
    heal.summon = UnitHolder();
    heal.heal = SoundClips::Shipped().Clip("heal");
  } else {
    AddStation(o, s);
  }
}

// The panel a station of `kind` opens, or null.
const char* PanelOf(const TownSpot& s) {
  if (s.kind == "BasicShop") return HubPanels::kGoldShop;
  if (s.kind == "BasicShop1") return HubPanels::kGoldShop2;
  if (s.kind == "BasicShop2") return HubPanels::kDeathTokens;
  if (s.kind == "BasicShop3") return HubPanels::kMine;
  if (s.kind == "CharShop") return HubPanels::kArtifacts;
  if (s.kind == "GemShop") return HubPanels::kJewelers;
  if (s.kind == "SmithShop") return s.num == 0 ? HubPanels::kSmithy : HubPanels::kEssence;
  if (s.kind == "ElementAltar") return HubPanels::kEggAltars;
  if (s.kind == "ElementShop") return HubPanels::kSpiritShop;
  return nullptr;
}

}  // namespace

void BuildHubPart(engine::Engine& e) {
  Soul& soul = BuildPanels(e);
  GameObject* town = e.FindObject("Town");
  if (town == nullptr) town = &e.CreateObject("Town");
  HubPanels* panels = e.FindObjectOfType<HubPanels>();
  const int shown = DisplayLanguage();
  for (const TownSpot& s : TownLayout::Shipped()) {
    if (s.place != "Town") continue;
    BuildStation(e, *town, s, soul);
    // A station whose panel is not built yet says what it is and that it opens later.
    if (const char* panel = PanelOf(s); panel && panels)
      panels->SetTitle(panel, s.label.In(shown) + "\n\n" + "hub.later"_text.In(shown));
  }
  // The grave's stations, once its portal has made the place (switched off).
  const Grave* portal = e.FindObjectOfType<Grave>(true);
  if (GameObject* grave = portal != nullptr ? travel::PlaceOf(portal->goal.get()) : nullptr) {
    for (const TownSpot& s : TownLayout::Shipped()) {
      if (s.place == "Grave") BuildStation(e, *grave, s, soul);
    }
  }
  BuildTownStory(e, *town);
  LinkMine(*town);
  TravelPanel::Build(e);
}

}  // namespace game
