/*
 * Assembles the forest and links its parts through two components: the Forest gate on the zone,
 * which holds the entry popup, and the ForestScore service, which holds the goal, tree, spawn
 * points, templates and labels. The room, tree, goal and points hang under the place object, while
 * the service and both canvases are created outside it, so switching the place off leaves them
 * alone. Buttons reach the two components by method name, so renaming a method means changing its
 * AddCall string too.
 */
#include "campaign/forest/ForestArea.h"

#include <string>

#include "campaign/Places.h"
#include "campaign/run/RoomCondition.h"
#include "core/PhysicsLayers.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "enemies/EnemyParts.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "spirits/forest/Forest.h"
#include "spirits/forest/ForestScore.h"
#include "spirits/forest/ForestTable.h"
#include "spirits/forest/ForestTemplates.h"
#include "spirits/forest/RevForestHpBar.h"
#include "spirits/forest/RevivedForest.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;

// Picks the rows of the places table and also finds the built object by name, so the two names
// have to agree.
constexpr const char* kPlace = "Forest";
// With the other panels; the run's count with the HUD.
constexpr int kPanelSortOrder = 20;
constexpr int kHudSortOrder = 1;

// Centres the trigger box on the floor rectangle and gives it the same extent: x from -10 to 30
// puts the room at x 10 with a width of 40.
GameObject& BuildRoom(engine::Engine& e, GameObject& place, const PlaceRect& floor) {
  GameObject& room = e.CreateObject("ForestRoom", &place);
  room.transform.SetPosition({(floor.minX + floor.maxX) / 2, 0, (floor.minZ + floor.maxZ) / 2});
  engine::Collider& volume = room.AddComponent<engine::Collider>();
  volume.SetBox({floor.maxX - floor.minX, 4, floor.maxZ - floor.minZ});
  volume.SetTrigger(true);
  room.AddComponent<RoomCondition>();
  // The order counts: BuildForestArea takes the monsters' holder out of the children by the index
  // RoomCondition::kMonsterChild, so an inserted or moved name would hand it a different object.
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) e.CreateObject(part, &room);
  return room;
}

// The tree: a solid trunk the enemies' attack areas reach (on the units'
// layer, which the hero's shots pass through), with its bar over it.
GameObject& BuildTree(engine::Engine& e, GameObject& place, const ForestLayout& layout) {
  GameObject& tree = e.CreateObject("ForestTree", &place);
  tree.transform.SetPosition(layout.tree);
  tree.SetLayer(layers::kUnit);
  tree.AddComponent<engine::Collider>().SetSphere(1.5f);
  engine::Look& look = tree.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.3f, 0.6f, 0.3f, 1};
  look.width = 3;
  look.order = 5;
  RevivedForest& spirit = tree.AddComponent<RevivedForest>();
  spirit.maxHp = spirit.currentHp = layout.treeHp;
  GameObject& canvas = e.CreateObject("ForestTreeCanvas", &tree);
  canvas.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
  canvas.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {300, 40}, {});
  canvas.transform.SetLocalPosition({0, 8, -4});
  // The canvas is the tree's child and moves with it; the bar keeps the tree and its slider, and
  // the tree keeps the canvas.
  RevForestHpBar& bar = canvas.AddComponent<RevForestHpBar>();
  bar.enemy = &tree;
  bar.hpSlider = &OverheadSlider(e, "TreeHpSlider", canvas, {280, 24}, {}, {0.3f, 0.85f, 0.35f, 1});
  spirit.enemyCanvasGo = &canvas;
  return tree;
}

}  // namespace

// The place has to be built before it is looked up by name. If the lookup finds nothing, the
// function returns with only the gate component added: no popup, no service and no panel closer.
void BuildForestArea(engine::Engine& e, GameObject& zone) {
  const int language = DisplayLanguage();
  Forest& gate = zone.AddComponent<Forest>();
  const engine::Vec3 start = Places::Build(e, Places::Shipped(), kPlace);
  GameObject* place = e.FindObject(kPlace);
  if (place == nullptr) return;
  const PlaceRect* floor = nullptr;
  for (const PlaceRect& r : Places::Shipped()) {
    // The last matching floor row wins. With none, floor stays null, no room is built and
    // score.monster is not set here.
    if (r.place == kPlace && r.kind == "floor") floor = &r;
  }
  const ForestLayout& layout = ForestTable::Shipped();

  GameObject& scoreObject = e.CreateObject("ForestScore");
  ForestScore& score = scoreObject.AddComponent<ForestScore>();
  GameObject& arrival = e.CreateObject("ForestGoal", place);
  arrival.transform.SetPosition(start);
  score.goal = &arrival;
  score.tree = &BuildTree(e, *place, layout);
  GameObject& spots = e.CreateObject("ForestPoints", place);
  for (size_t i = 0; i < layout.points.size(); ++i) {
    e.CreateObject("Point" + std::to_string(i), &spots).transform.SetPosition(layout.points[i]);
  }
  score.points = &spots;
  if (floor != nullptr) score.monster = BuildRoom(e, *place, *floor).children()[RoomCondition::kMonsterChild];
  // Stops at the shorter of the two lists: 12 rows and 9 slots would fill 9, and spare slots keep
  // their value.
  for (size_t i = 0; i < layout.templates.size() && i < score.monsters.size(); ++i)
    score.monsters[i] = &BuildForestTemplate(e, layout.templates[i]);

  // The run's kill count, over the HUD while the run lasts.
  GameObject& hud = e.CreateObject("ForestHud");
  hud.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;
  hud.AddComponent<engine::UiRect>().Stretch();
  GameObject& count = widgets::Panel(e, "ForestCount", hud, {520, 120}, false);
  count.GetComponent<engine::UiRect>()->Place({0.5f, 0.86f}, {520, 120});
  widgets::Label(e, "Caption", widgets::Widget(e, "KillsCaption", count, {0.3f, 0.5f}, {260, 100}),
                 "forest.kills"_text.In(language), 40);
  score.cnt = &widgets::Label(e, "Kills", widgets::Widget(e, "KillsLine", count, {0.75f, 0.5f}, {220, 100}), "0", 56);
  // Despite its name, hp refers to the whole count panel, caption included, and not to a health
  // value.
  score.hp = &count;

  // The entry popup: the tickets and emblems, entry and sweep.
  GameObject& canvas = e.CreateObject("ForestCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kPanelSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  GameObject& entry = widgets::Panel(e, "ForestPopup", canvas, {900, 760}, false);
  gate.summonPop = &entry;
  widgets::Label(e, "Title", widgets::Widget(e, "ForestTitle", entry, {0.5f, 0.88f}, {860, 110}),
                 "forest.title"_text.In(language), 60);
  GameObject& info = widgets::Widget(e, "ForestInfo", entry, {0.5f, 0.6f}, {860, 260});
  score.go = &info;
  widgets::Label(e, "Caption", widgets::Widget(e, "TicketsCaption", info, {0.35f, 0.72f}, {420, 100}),
                 "forest.tickets"_text.In(language), 44);
  score.energyTxt = &widgets::Label(e, "Tickets", widgets::Widget(e, "TicketsLine", info, {0.75f, 0.72f}, {300, 100}), "", 48);
  score.title = &widgets::Label(e, "Marks", widgets::Widget(e, "MarksLine", info, {0.5f, 0.25f}, {820, 100}), "", 40);
  widgets::MakeButton(e, "ForestEnter", entry, {0.3f, 0.25f}, {340, 130}, "forest.enter"_text.In(language))
      .AddCall(score, "goPop");
  widgets::MakeButton(e, "ForestSweep", entry, {0.7f, 0.25f}, {340, 130}, "forest.sweep"_text.In(language))
      .AddCall(score, "GoSoon");
  widgets::MakeButton(e, "ForestClose", entry, {0.5f, 0.07f}, {260, 90}, "X").AddCall(gate, "closeBtn");

  // The start confirmation over it.
  GameObject& confirm = widgets::Panel(e, "ForestConfirm", canvas, widgets::kScreen, false);
  score.goPopUp = &confirm;
  widgets::Label(e, "Text", widgets::Widget(e, "ConfirmText", confirm, {0.5f, 0.6f}, {900, 220}),
                 "forest.confirm"_text.In(language), 44);
  engine::Button& startButton =
      widgets::MakeButton(e, "ForestStart", confirm, {0.5f, 0.45f}, {380, 130}, "forest.start"_text.In(language));
  // One tap makes two calls: the gate's closeBtn is added ahead of the score's Go.
  startButton.AddCall(gate, "closeBtn");
  startButton.AddCall(score, "Go");
  widgets::MakeButton(e, "ForestConfirmClose", confirm, {0.5f, 0.35f}, {240, 90}, "X").AddCall(score, "goPopClose");

  engine::Ref<Forest> gateRef = &gate;
  engine::Ref<ForestScore> scoreRef = &score;
  // The closer is kept in the game state and may run after these objects are gone, so it captures
  // Refs and tests each one. The confirmation is closed first; closeBtn is called only while the
  // gate reports itself shown.
  State().panels.AddPanelCloser([gateRef, scoreRef] {
    if (ForestScore* s = scoreRef.get()) s->goPopClose();
    if (Forest* g = gateRef.get(); g != nullptr && g->Shown()) g->closeBtn();
  });
  // Done last, once everything is built; the room, tree, goal and points go off with their parent.
  place->SetActive(false);
}

}  // namespace game
