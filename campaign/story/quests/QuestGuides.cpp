/*
 * Creates the hidden marks that the quest scripts later show and hide, and hands them to the
 * director as single fields or list entries. Ground marks are placed from the town's start and the
 * station spots of TownLayout, the grave's arrows from its arrival point, and the skill dots on
 * the HUD buttons. Mark builds one ground object, and MarkOnce and MarkStation add the check for a
 * filled field or list. The scripts address list entries by index, so the order in which entries
 * are pushed matters.
 */
#include "campaign/story/quests/QuestGuides.h"

#include <string>

#include "campaign/Places.h"
#include "campaign/TutorialMgr.h"
#include "campaign/hub/Grave.h"
#include "campaign/hub/TownLayout.h"
#include "core/hud/Widgets.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;
using Object = TutorialMgr::Object;
using Objects = TutorialMgr::Objects;

constexpr engine::Color kArrowColor{1.0f, 0.85f, 0.2f, 1};
constexpr engine::Color kMarkColor{0.95f, 0.2f, 0.2f, 1};
// How far from the town's start the ground arrows lie.
constexpr float kArrowReach = 4;
// Markers stand this far north of a station's centre, spread by this much.
constexpr float kMarkRise = 2.5f;
constexpr float kMarkSpread = 0.8f;

// A hidden mark on the ground at a world point.
GameObject& Mark(engine::Engine& e, GameObject& root, const std::string& name, Vec3 at, engine::Color color,
                 engine::Look::Shape shape, float size) {
  GameObject& o = e.CreateObject(name, &root);
  o.transform.SetPosition(at);
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = shape;
  look.color = color;
  look.width = size;
  look.depth = size;
  look.order = 7;
  o.SetActive(false);
  return o;
}

// The first spot with the station's name wins, taken at height 0. A name the layout lacks falls
// back to the town's start, so the mark still gets a place.
Vec3 SpotOf(const std::string& station) {
  for (const TownSpot& s : TownLayout::Shipped()) {
    if (s.name == station) return {s.x, 0, s.z};
  }
  return Places::StartOf("Town");
}

// A station's marker, for a field still empty.
void MarkOnce(engine::Engine& e, GameObject& root, Object& field, const char* name, const std::string& station,
              float rise = kMarkRise) {
  if (field) return;
  field = &Mark(e, root, name, SpotOf(station) + Vec3{0, 0, rise}, kMarkColor, engine::Look::Shape::Disc, 0.6f);
}

// `count` markers in a row over a station, for a marker list still empty.
void MarkStation(engine::Engine& e, GameObject& root, Objects& list, const std::string& name,
                 const std::string& station, int count) {
  if (!list.empty()) return;
  const Vec3 at = SpotOf(station) + Vec3{0, 0, kMarkRise};
  for (int i = 0; i < count; ++i) {
    // Centres the row on the station: with a count of 4 the x offsets are -1.2, -0.4, 0.4 and 1.2,
    // with 2 they are -0.4 and 0.4.
    const Vec3 offset{(static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * kMarkSpread, 0, 0};
    list.push_back(
        &Mark(e, root, name + std::to_string(i), at + offset, kMarkColor, engine::Look::Shape::Disc, 0.5f));
  }
}

// A red dot at the top right of a HUD button, when the button is there.
void MarkButton(engine::Engine& e, Objects& list, const char* name, const char* button) {
  GameObject* target = e.FindObject(button);
  if (target == nullptr) {
    // An empty entry holds the place of a missing button. Without it PowerMark would slide to
    // index 0 when DashBtn is absent, while Level5 looks for it at index 1.
    list.push_back({});
    return;
  }
  GameObject& dot = widgets::Widget(e, name, *target, {1, 1}, {40, 40});
  dot.AddComponent<engine::Image>().color = kMarkColor;
  dot.SetActive(false);
  list.push_back(&dot);
}

}  // namespace

void BuildQuestGuides(engine::Engine& e, TutorialMgr& d) {
  GameObject& root = e.CreateObject("QuestGuides");
  const Vec3 town = Places::StartOf("Town");
  using Shape = engine::Look::Shape;
  struct Arrow {
    Object* field;
    const char* name;
    Vec3 offset;
  };
  const Arrow arrows[] = {{&d.up, "GuideUp", {0, 0, kArrowReach}},
                          {&d.down, "GuideDown", {0, 0, -kArrowReach}},
                          {&d.right, "GuideRight", {kArrowReach, 0, 0}},
                          {&d.left, "GuideLeft", {-kArrowReach, 0, 0}},
                          {&d.left2, "GuideLeft2", {-kArrowReach, 0, kArrowReach}}};
  for (const Arrow& a : arrows) {
    if (!*a.field) *a.field = &Mark(e, root, a.name, town + a.offset, kArrowColor, Shape::Ring, 1.4f);
  }

  MarkOnce(e, root, d.mineAlarm, "MineMark", "MineKeeper");
  MarkOnce(e, root, d.fusionAlarm, "FusionMark", "Smithy");
  // One unit further north than the artiAlarm row at the same station, 3.5 against 2.5, so the
  // single marker stands clear of the row.
  MarkOnce(e, root, d.questArti, "ArtiQuestMark", "Artifacts", kMarkRise + 1);
  MarkStation(e, root, d.artiAlarm, "ArtiMark", "Artifacts", 4);
  MarkStation(e, root, d.resetAlarm, "ResetMark", "Artifacts", 2);

  // The grave: the old man's arrow and the altars' arrows around the arrival.
  const Grave* grave = e.FindObjectOfType<Grave>(true);
  GameObject* arrival = grave != nullptr ? grave->goal.get() : nullptr;
  // Without a grave, an arrival point or a parent for it, the grave's arrows are not built and
  // their fields stay as they were.
  if (arrival != nullptr && arrival->parent() != nullptr) {
    GameObject& place = *arrival->parent();
    const Vec3 at = arrival->transform.position();
    if (!d.oldArrow) d.oldArrow = &Mark(e, place, "OldManArrow", at + Vec3{3, 0, 5.5f}, kArrowColor, Shape::Ring, 1.2f);
    if (d.zombieArrow.empty()) {
      for (int i = 0; i < 6; ++i) {
        // x runs from -7.5 to 5 in steps of 2.5, all at 8 north of the arrival. GraveTutorial
        // shows entries 0 to 2, and GraveTutorial2 switches entries up to 4.
        const Vec3 offset{static_cast<float>(i - 3) * 2.5f, 0, 8};
        d.zombieArrow.push_back(
            &Mark(e, place, "AltarArrow" + std::to_string(i), at + offset, kArrowColor, Shape::Ring, 1.0f));
      }
    }
  }

  if (d.lev.empty()) {
    MarkButton(e, d.lev, "SwiftMark", "DashBtn");
    MarkButton(e, d.lev, "PowerMark", "PowerBtn");
  }
}

}  // namespace game
