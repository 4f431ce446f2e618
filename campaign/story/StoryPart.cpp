/*
 * Builds the story director and the things it shows or hides. BuildStoryPart creates the director,
 * then fills its fields step by step: ground marks from the table, alarm dots on HUD buttons, and
 * panels whose buttons call back into the director. At the end it shares the director's marks with
 * the item popups and the spirit slots, so the marks have to be built before that. Existing
 * objects are looked up by name or type, so the scene parts that make them must have run; what is
 * not found is mostly passed over without an error.
 */
#include "campaign/story/StoryPart.h"

#include <map>
#include <string>

#include "campaign/TutorialMgr.h"
#include "campaign/hub/Grave.h"
#include "campaign/map/MapScore.h"
#include "campaign/story/StoryMarks.h"
#include "campaign/story/Trigger.h"
#include "items/cells/ItemPopups.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/language/Translator.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "state/GameState.h"
#include "spirits/panel/ElementSlot.h"

namespace game {

namespace {

using engine::GameObject;
using Object = TutorialMgr::Object;
using Objects = TutorialMgr::Objects;

// Uses pointers to members, so the result is the address of the director's own field and the
// caller can assign through it. A name missing from the map gives null.
Object* SingleField(TutorialMgr& d, const std::string& field) {
  static const std::map<std::string, Object TutorialMgr::*> kFields = {
      {"left", &TutorialMgr::left},
      {"left2", &TutorialMgr::left2},
      {"right", &TutorialMgr::right},
      {"down", &TutorialMgr::down},
      {"oldArrow", &TutorialMgr::oldArrow},
      {"fusionAlarm", &TutorialMgr::fusionAlarm},
      {"questArti", &TutorialMgr::questArti},
      {"mineAlarm", &TutorialMgr::mineAlarm},
  };
  auto it = kFields.find(field);
  return it == kFields.end() ? nullptr : &(d.*(it->second));
}

// `lev` is in this map although StoryMarks::IsArray does not accept it, so no table row can fill
// it; BuildMarks fills that array from the HUD buttons instead.
Objects* ArrayField(TutorialMgr& d, const std::string& field) {
  static const std::map<std::string, Objects TutorialMgr::*> kFields = {
      {"startAlarm2", &TutorialMgr::startAlarm2}, {"startAlarm3", &TutorialMgr::startAlarm3},
      {"itemAlarm", &TutorialMgr::itemAlarm},
      {"resetAlarm", &TutorialMgr::resetAlarm},   {"artiAlarm", &TutorialMgr::artiAlarm},
      {"forestAlarm", &TutorialMgr::forestAlarm}, {"elementAlarm", &TutorialMgr::elementAlarm},
      {"zombieArrow", &TutorialMgr::zombieArrow}, {"lev", &TutorialMgr::lev},
  };
  auto it = kFields.find(field);
  return it == kFields.end() ? nullptr : &(d.*(it->second));
}

constexpr engine::Color kArrowColor{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kMarkerColor{0.9f, 0.15f, 0.15f, 1};

// An arrow or a marker on the ground, hidden until the story shows it.
GameObject& GroundMark(engine::Engine& e, const StoryMark& mark, GameObject& parent) {
  // Three single fields are markers, not arrows, and have to be excluded by name. So `left`
  // becomes a wide ring with a text label, while `mineAlarm` gets the small disc with "!", the
  // same as each array entry. A new single marker has to be added here or it is drawn as an arrow.
  const bool arrow = StoryMarks::IsSingle(mark.field) && mark.field != "fusionAlarm" && mark.field != "questArti" &&
                     mark.field != "mineAlarm";
  std::string name = "Story_" + mark.field;
  // Entry 2 of itemAlarm is named "Story_itemAlarm2"; a single field has index -1 and stays
  // "Story_left".
  if (mark.index >= 0) name += std::to_string(mark.index);
  GameObject& o = e.CreateObject(name, &parent);
  o.transform.SetPosition({mark.x, 0.05f, mark.z});
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = arrow ? engine::Look::Shape::Ring : engine::Look::Shape::Disc;
  look.color = arrow ? kArrowColor : kMarkerColor;
  look.width = arrow ? 2.0f : 0.8f;
  look.order = 4;
  // The label is picked once, in the language shown while the mark is built; no Translator is
  // added to it.
  look.label = arrow ? "story.arrow"_text.In(DisplayLanguage()) : "!";
  o.SetActive(false);
  return o;
}

// A red dot at the top right corner of a HUD widget, hidden.
GameObject& Dot(engine::Engine& e, const char* name, GameObject& widget) {
  GameObject& dot = widgets::Widget(e, name, widget, {1, 1}, {40, 40}, {-12, -12});
  dot.AddComponent<engine::Image>().color = kMarkerColor;
  dot.SetActive(false);
  return dot;
}

// A button labelled in Korean that shows the English label in English.
engine::Button& Bilingual(engine::Engine& e, const char* name, GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, const TextPair& label) {
  engine::Button& button = widgets::MakeButton(e, name, parent, anchor, size, label.ko);
  // The button is made with the Korean text, and the Translator on its label holds the English
  // one. If the button has no label, the Translator is left out.
  if (engine::Text* text = widgets::ButtonLabel(button)) text->gameObject().AddComponent<Translator>(label.en);
  return button;
}

engine::Text& Caption(engine::Engine& e, const char* name, GameObject& parent, engine::Vec2 anchor,
                      engine::Vec2 size, const TextPair& caption, float fontSize) {
  GameObject& box = widgets::Widget(e, name, parent, anchor, size);
  engine::Text& text = widgets::Label(e, "Text", box, caption.ko, fontSize);
  text.gameObject().AddComponent<Translator>(caption.en);
  return text;
}

// The grave's place (off until its portal is taken): the parent of the
// portal's arrival spot.
GameObject* GravePlace(engine::Engine& e) {
  // A missing portal, an unset goal and an arrival spot without a parent all end as null, so
  // callers need only one check.
  const Grave* portal = e.FindObjectOfType<Grave>(true);
  const GameObject* arrival = portal != nullptr ? portal->goal.get() : nullptr;
  return arrival != nullptr ? arrival->parent() : nullptr;
}

void BuildMarks(engine::Engine& e, TutorialMgr& director) {
  GameObject* town = e.FindObject("Town");
  // The town's marks need a parent even in a scene without a town, so an empty one is made.
  if (town == nullptr) town = &e.CreateObject("Town");
  GameObject& townMarks = e.CreateObject("StoryMarks", town);
  GameObject* grave = GravePlace(e);
  for (const StoryMark& mark : StoryMarks::Load()) {
    // A mark under the grave's place stays hidden while that place is off, even once the mark
    // itself is switched on. Without a grave it goes under the town's marks, so its director field
    // is still filled.
    GameObject* parent = mark.place == "Grave" && grave != nullptr ? grave : &townMarks;
    GameObject& o = GroundMark(e, mark, *parent);
    if (mark.index < 0) {
      *SingleField(director, mark.field) = &o;
    } else {
      // The lookup is dereferenced without a check because Read has already refused any field name
      // outside its two sets; the same holds for the single field above.
      Objects& array = *ArrayField(director, mark.field);
      // Grows the array by one per row: index 0 makes the size 1, index 1 makes it 2. This relies
      // on the rising order that Read enforces, since an index 0 after a 2 would cut the array
      // back to one entry.
      array.resize(static_cast<size_t>(mark.index) + 1);
      array[static_cast<size_t>(mark.index)] = &o;
    }
  }
  // The level stories point at the buttons they open: haste and time acceleration.
  const char* levelButtons[] = {"DashBtn", "PowerBtn"};
  // Entries follow the buttons that are found: with both present DashBtn's dot is 0 and PowerBtn's
  // is 1, but without DashBtn, PowerBtn's dot becomes 0.
  director.lev.clear();
  for (const char* button : levelButtons)
    if (GameObject* b = e.FindObject(button)) director.lev.push_back(&Dot(e, "LevAlarm", *b));
}

// The grave's story trigger, over the arrival spot.
void BuildGraveTrigger(engine::Engine& e) {
  GameObject* place = GravePlace(e);
  if (place == nullptr) return;
  // GravePlace gave a place only after finding a portal with a set goal, so the same lookup can be
  // dereferenced here without repeating the checks.
  const GameObject& arrival = *e.FindObjectOfType<Grave>(true)->goal.get();
  GameObject& o = e.CreateObject("GraveStory", place);
  // The position is copied once, and the trigger is a sibling of the arrival spot, not its child:
  // moving the spot later does not move the trigger.
  o.transform.SetPosition(arrival.transform.position());
  engine::Collider& volume = o.AddComponent<engine::Collider>();
  volume.SetBox({Grave::kStoryWidth, 4, Grave::kStoryDepth});
  volume.SetTrigger(true);
  o.AddComponent<Trigger>().grave = true;
}

// Area 0's trigger points at the fight buttons.
void MarkFightButtons(engine::Engine& e) {
  const MapScore& map = MapScore::Instance();
  // Any link of this chain may be absent: no areas, an unset area 0, no story object, or one
  // without a Trigger. Each step passes null on, so a single check at the end covers them all.
  GameObject* area = map.startPoint.empty() ? nullptr : map.startPoint[0].get();
  engine::Transform* story = area != nullptr ? area->transform.Find(Trigger::kObjectName) : nullptr;
  Trigger* trigger = story != nullptr ? story->gameObject().GetComponent<Trigger>() : nullptr;
  if (trigger == nullptr) return;
  const char* buttons[] = {"MeleeBtn", "AttackBtn", "PowerBtn"};
  // Paired by position with the names above: MeleeBtn's dot goes to alarm1, AttackBtn's to alarm2,
  // PowerBtn's to alarm3. A button that is not found leaves its alarm as it was. PowerBtn can
  // carry two dots, this one and the "LevAlarm" of BuildMarks, each switched through its own
  // reference.
  engine::Ref<GameObject>* alarms[] = {&trigger->alarm1, &trigger->alarm2, &trigger->alarm3};
  for (int i = 0; i < 3; ++i)
    if (GameObject* b = e.FindObject(buttons[i])) *alarms[i] = &Dot(e, "FightAlarm", *b);
}

void BuildPanels(engine::Engine& e, TutorialMgr& director) {
  GameObject* hud = e.FindObject("HUD");
  GameObject* panels = e.FindObject("PanelCanvas");
  // Both parents are needed: if either is absent, none of the buttons, panels or the caption is
  // built and the director's fields for them are left untouched.
  if (hud == nullptr || panels == nullptr) return;

  engine::Button& diffBtn = Bilingual(e, "DiffBtn", *hud, {0.91f, 0.735f}, {170, 70}, "story.difficulty_button"_text);
  // The method is named by a string, so renaming a director method means changing its string here
  // as well. The spelling is part of the link, also for "EvnetOff" below.
  diffBtn.AddCall(director, "DiffOn");
  director.diffBtn = &diffBtn.gameObject();
  engine::Button& gemBtn = Bilingual(e, "GemBtn", *hud, {0.91f, 0.69f}, {170, 70}, "story.gift_button"_text);
  gemBtn.AddCall(director, "GemOn");
  director.gemBtn = &gemBtn.gameObject();

  // The difficulty panel: the step-down switches.
  GameObject& diff = widgets::Panel(e, "DiffPanel", *panels, {900, 1000}, false);
  Caption(e, "DiffTitle", diff, {0.5f, 0.88f}, {820, 120}, "difficulty.panel.title"_text, 52);
  Caption(e, "DiffNote", diff, {0.5f, 0.72f}, {820, 180}, "difficulty.panel.note"_text, 32);
  Bilingual(e, "NormalBtn", diff, {0.5f, 0.54f}, {520, 120}, "difficulty.panel.normal"_text)
      .AddCall(director, "GoNormal");
  Bilingual(e, "HardBtn", diff, {0.5f, 0.40f}, {520, 120}, "difficulty.panel.hard"_text).AddCall(director, "GoHard");
  Bilingual(e, "HellBtn", diff, {0.5f, 0.26f}, {520, 120}, "difficulty.panel.hell"_text).AddCall(director, "GoHell");
  widgets::MakeButton(e, "DiffClose", diff, {0.5f, 0.1f}, {300, 110}, "X").AddCall(director, "DiffOff");
  director.diff = &diff;
  // The closer runs later, when the director or the panel may be gone. It therefore captures Refs
  // and checks both at each call, where a captured plain reference could dangle.
  engine::Ref<TutorialMgr> directorRef = &director;
  engine::Ref<GameObject> diffRef = &diff;
  State().panels.AddPanelCloser([directorRef, diffRef] {
    const GameObject* shown = diffRef.get();
    // The test of activeSelf keeps DiffOff from being called for a panel that is already closed.
    if (TutorialMgr* d = directorRef.get(); d != nullptr && shown != nullptr && shown->activeSelf()) d->DiffOff();
  });

  // The gem gift.
  GameObject& gem = widgets::Panel(e, "GemEventPanel", *panels, {900, 700}, false);
  Caption(e, "GemText", gem, {0.5f, 0.68f}, {820, 260}, "story.gift.text"_text, 38);
  Bilingual(e, "GemReceive", gem, {0.5f, 0.34f}, {420, 120}, "story.gift.receive"_text).AddCall(director, "GemEvent2");
  widgets::MakeButton(e, "GemClose", gem, {0.5f, 0.13f}, {300, 110}, "X").AddCall(director, "GemOff");
  director.gemEvent = &gem;

  // The event popups.
  GameObject& pop = widgets::Panel(e, "EventPop", *panels, {900, 600}, false);
  Caption(e, "EventText", pop, {0.5f, 0.62f}, {820, 300}, "story.event.page7"_text, 38);
  widgets::MakeButton(e, "EventClose", pop, {0.5f, 0.15f}, {300, 110}, "X").AddCall(director, "EvnetOff");
  director.eventPop = &pop;
  GameObject& pop2 = widgets::Panel(e, "EventPop2", *panels, {900, 600}, false);
  Caption(e, "EventText", pop2, {0.5f, 0.62f}, {820, 300}, "story.event.news"_text, 38);
  widgets::MakeButton(e, "EventClose2", pop2, {0.5f, 0.15f}, {300, 110}, "X").AddCall(director, "EventOff2");
  director.eventPop2 = &pop2;

  // The quest caption, at the bottom left, where neither the HUD's buttons,
  // the run's clock lines nor the toasts are; the floor under it still takes
  // the taps that walk the hero.
  GameObject& ing = widgets::Panel(e, "ing", *hud, {560, 210}, false);
  if (engine::UiRect* rect = ing.GetComponent<engine::UiRect>()) rect->Place({0, 0}, {560, 210}, {300, 215});
  if (engine::Image* shade = ing.GetComponent<engine::Image>()) shade->raycastTarget = false;
  director.ing = &ing;
  // Starts empty; the director keeps the reference, through which the quest's text can be set.
  director.ingTxt = &widgets::Label(e, "ingTxt", ing, "", 30);
}

}  // namespace

void BuildStoryPart(engine::Engine& e) {
  // The clips, `up` and `startAlarm` come with the story scenes' part (the
  // opening's table), which runs after this one.
  TutorialMgr& director = e.CreateObject("TutorialMgr").AddComponent<TutorialMgr>();
  BuildMarks(e, director);
  BuildGraveTrigger(e);
  MarkFightButtons(e);
  BuildPanels(e, director);
  // Equipping the reward weapon hides the marks that point the way to it.
  if (ItemPopups* popups = e.FindObjectOfType<ItemPopups>(true)) {
    // Stops at the shorter of the two: with 3 places in the popups and 2 marks, the third place
    // stays as it was. Both sides then refer to the same mark objects, so hiding one through the
    // popups hides the director's mark too.
    for (size_t i = 0; i < popups->itemAlarm.size() && i < director.itemAlarm.size(); ++i)
      popups->itemAlarm[i] = director.itemAlarm[i];
  }
  // Wearing the first spirit hides the marks that point the way to the altars.
  for (ElementSlot* cell : e.FindObjectsOfType<ElementSlot>(true)) {
    // Only cells numbered 0 get the marks. The search may find several of them, and each one
    // receives the same references.
    if (cell->slotnum != 0) continue;
    for (size_t i = 0; i < cell->alarm.size() && i < director.elementAlarm.size(); ++i)
      cell->alarm[i] = director.elementAlarm[i];
  }
}

}  // namespace game
