/*
 * Connects a portal to a separate arena where the hero can fight a test dummy. Touching the portal
 * opens a panel, its start button runs testStart, and that wakes the arena and moves the hero in,
 * where the room takes over. BuildTesterGo creates all of this once and leaves the arena inactive;
 * the portal's component keeps the references to the panel and the arrival point that the later
 * steps rely on.
 */
#include "campaign/tester/TesterGo.h"

#include "campaign/Places.h"
#include "campaign/hub/StationSteps.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/tester/TesterPanel.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/sound/SoundManager.h"
#include "enemies/EnemyParts.h"
#include "enemies/tester/EnemyTester.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;

// Used both as the key of the rows in Places and as the object name FindObject looks for, so the
// two must stay equal.
constexpr const char* kPlace = "Tester";
// With the other panels that pause the game; the score panel with the HUD.
constexpr int kPanelSortOrder = 20;
constexpr int kScoreSortOrder = 1;

// Climbs from the arrival point to its topmost parent, so testStart needs no reference to the
// arena itself. Null in gives null out.
GameObject* RootOf(GameObject* o) {
  if (o == nullptr) return nullptr;
  while (o->parent() != nullptr) o = o->parent();
  return o;
}

// The dummy: laid out like an enemy template (its body is child 1), so the
// hero's targeting finds it.
GameObject& BuildDummy(engine::Engine& e, GameObject& group, engine::Vec3 at, GameObject& scorePanel,
                       engine::Text& score, engine::Text& time, engine::Text& best) {
  GameObject& root = e.CreateObject("TesterDummy", &group);
  root.transform.SetPosition(at);
  GameObject& body = StandingBody(e, root, "EnemyTester", {0.75f, 0.6f, 0.4f, 1}, 1.6f);
  EnemyTester& dummy = body.AddComponent<EnemyTester>();
  dummy.bar = &scorePanel;
  dummy.score = &score;
  dummy.showTime = &time;
  dummy.bestScore = &best;
  // Stays inactive until the room wakes it, so building the arena does not start a test.
  root.SetActive(false);
  return root;
}

// The arena's room: its volume lists the hero and the dummy, and wakes the
// dummy (which starts the test) a second after the hero arrives.
GameObject& BuildRoom(engine::Engine& e, GameObject& place, const PlaceRect& floor) {
  GameObject& room = e.CreateObject("TesterRoom", &place);
  // A floor from x -10 to 10 and z 0 to 30 puts the room at (0, 0, 15) with a volume 20 wide and
  // 30 deep.
  room.transform.SetPosition({(floor.minX + floor.maxX) / 2, 0, (floor.minZ + floor.maxZ) / 2});
  engine::Collider& volume = room.AddComponent<engine::Collider>();
  volume.SetBox({floor.maxX - floor.minX, 4, floor.maxZ - floor.minZ});
  volume.SetTrigger(true);
  room.AddComponent<RoomCondition>();
  // The order matters: BuildTesterGo picks the dummy's parent from these children by index, with
  // RoomCondition::kMonsterChild.
  for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) e.CreateObject(part, &room);
  return room;
}

}  // namespace

// The start button calls testStart by this string, so a rename has to change both places.
void TesterGo::Methods(engine::MethodTable& t) { t.Method("testStart", &TesterGo::testStart); }

void TesterGo::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  // The panel is unset when the arena could not be built; touching the portal then does nothing.
  if (TesterPanel* shown = panel.get()) shown->testerOn();
}

void TesterGo::testStart() {
  if (TesterPanel* shown = panel.get()) shown->testerOff();
  CameraMovement& camera = CameraMovement::Instance();
  camera.Far();
  GameObject* arrival = goal.get();
  // The arena is woken before the hero is moved, so its floor and room volume are active when he
  // arrives.
  if (GameObject* place = RootOf(arrival)) place->SetActive(true);
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("teleport", sound.teleport);
  camera.birthEffect();
  PlayerMovement& hero = PlayerMovement::Instance();
  // Switched off before the position is written, so the agent does not steer him during the jump.
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  // Index 2 needs at least three tracks; with fewer, no new music is started.
  if (sound.bglist.size() > 2) sound.BGMPlay(sound.bglist[2]);
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  // Drops the targets gathered where he came from, so he does not aim at something left behind.
  targeting.PlayerListInRoom.clear();
  targeting.isTown = true;
  if (arrival != nullptr) hero.gameObject().transform.SetPosition(arrival->transform.position());
  if (engine::Animator* anim = hero.Anim.get()) {
    // Walk and Idle are separate flags; both are set so that a hero who was walking into the
    // portal arrives standing.
    anim->SetBool("Walk", false);
    anim->SetBool("Idle", true);
  }
}

void BuildTesterGo(engine::Engine& e, GameObject& portal) {
  // Must run before FindObject, which looks for the object built here; it also returns the point
  // where the hero arrives.
  const engine::Vec3 start = Places::Build(e, Places::Shipped(), kPlace);
  GameObject* place = e.FindObject(kPlace);
  TesterGo& go = portal.AddComponent<TesterGo>();
  // The component is already on the portal by now, but without goal or panel, and its methods
  // check both for null.
  if (place == nullptr) return;
  const PlaceRect* floor = nullptr;
  for (const PlaceRect& r : Places::Shipped()) {
    // If several floor rows match, the last one counts. With none, the room and the dummy are left
    // out but the panel is still built.
    if (r.place == kPlace && r.kind == "floor") floor = &r;
  }
  GameObject& arrival = e.CreateObject("TesterArrival", place);
  arrival.transform.SetPosition(start);
  go.goal = &arrival;

  // The dummy's score panel: the running total, the time left, the best.
  GameObject& scoreCanvas = e.CreateObject("TesterCanvas", place);
  // This canvas hangs under the arena, so the score appears and disappears with it.
  scoreCanvas.AddComponent<engine::Canvas>().sortOrder = kScoreSortOrder;
  scoreCanvas.AddComponent<engine::UiRect>().Stretch();
  GameObject& scorePanel = widgets::Panel(e, "TesterScore", scoreCanvas, {900, 330}, false);
  scorePanel.GetComponent<engine::UiRect>()->Place({0.5f, 0.82f}, {900, 330});
  engine::Text& score = widgets::Label(e, "Score", widgets::Widget(e, "ScoreLine", scorePanel, {0.5f, 0.75f}, {860, 110}), "0", 72);
  engine::Text& time = widgets::Label(e, "Time", widgets::Widget(e, "TimeLine", scorePanel, {0.5f, 0.42f}, {860, 80}), "", 44);
  engine::Text& best = widgets::Label(e, "Best", widgets::Widget(e, "BestLine", scorePanel, {0.5f, 0.15f}, {860, 80}), "", 40);

  if (floor != nullptr) {
    GameObject& room = BuildRoom(e, *place, *floor);
    // Centred across the floor and 6 units in from its maxZ edge: with z from 0 to 30 the dummy
    // stands at z 24.
    const engine::Vec3 at{(floor->minX + floor->maxX) / 2, 0, floor->maxZ - 6};
    BuildDummy(e, *room.children()[RoomCondition::kMonsterChild], at, scorePanel, score, time, best);
  }

  // The dummy-test panel the portal opens.
  GameObject& canvas = e.CreateObject("TesterPanelCanvas");
  // Unlike the score canvas this one has no parent in the arena, since it must open while the
  // arena is still inactive.
  canvas.AddComponent<engine::Canvas>().sortOrder = kPanelSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  TesterPanel& tester = canvas.AddComponent<TesterPanel>();
  GameObject& shown = widgets::Panel(e, "TesterPanel", canvas, {900, 700}, false);
  tester.panel = &shown;
  tester.best = &widgets::Label(e, "Text", widgets::Widget(e, "Best", shown, {0.5f, 0.7f}, {860, 240}), "", 52);
  // The caption's language is picked here, when the button is built.
  widgets::MakeButton(e, "TestStart", shown, {0.5f, 0.35f}, {420, 140}, "tester.start"_text.In(DisplayLanguage()))
      .AddCall(go, "testStart");
  widgets::MakeButton(e, "TesterClose", shown, {0.5f, 0.12f}, {300, 110}, "X").AddCall(tester, "testerOff");
  go.panel = &tester;
  // The closer keeps a Ref and not a plain pointer, because it can outlive the panel; it also
  // leaves a panel that is not shown alone.
  engine::Ref<TesterPanel> testerRef = &tester;
  State().panels.AddPanelCloser([testerRef] {
    if (TesterPanel* t = testerRef.get(); t != nullptr && t->Shown()) t->testerOff();
  });
  // Done last, once everything has been built under it; testStart switches it on again.
  place->SetActive(false);
}

}  // namespace game
