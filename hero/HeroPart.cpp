/*
 * Assembles the hero and his controls out of engine components, in steps that the scene runs one
 * after another. BuildHeroPart makes the tagged object with its body, agent and both controller
 * halves, and links the halves to each other. BuildHeroControlsPart later finds that object by its
 * tag, so it has to run after it, once the camera, the overhead canvas and the HUD exist. Presses
 * reach the controller either through a registered method name or through a reference that is
 * checked at each press.
 */
#include "hero/HeroPart.h"

#include <string>

#include "core/CoreParts.h"
#include "core/PhysicsLayers.h"
#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/Dialogue.h"
#include "core/hud/PlayerHpBar.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/language/TransUI.h"
#include "hero/MeleeDmg.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "hero/awakening/CharEffLv.h"
#include "hero/projectiles/ShotRules.h"
#include "hero/runes/BuffOn.h"
#include "hero/runes/RunePanel.h"
#include "platform/render/look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/animator.h"
#include "platform/world/animator_controller.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Doubled, this is the width of the drawn disc, 1.6. The collider uses the smaller radius below,
// so he looks wider than he collides.
constexpr float kHeroRadius = 0.8f;  // as drawn
constexpr float kBodyRadius = 0.45f;

// `local` is an offset from the parent; left out, the child sits on the parent's own position.
GameObject& Child(engine::Engine& e, const char* name, GameObject& parent, Vec3 local = {}) {
  GameObject& o = e.CreateObject(name, &parent);
  o.transform.SetLocalPosition(local);
  return o;
}

// `width` is the full diameter, not the radius: the melee ring's 2.8 encloses the same circle as
// its sphere of radius 1.4.
engine::Look& AddLook(GameObject& o, engine::Look::Shape shape, engine::Color color, float width, int order) {
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = shape;
  look.color = color;
  look.width = width;
  look.order = order;
  return look;
}

// ---- HUD widgets ----

GameObject& Widget(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject& o = e.CreateObject(name, &parent);
  o.AddComponent<engine::UiRect>().Place(anchor, size, position);
  return o;
}

// The text fills its parent and takes no raycasts, so a press on the lettering lands on the button
// beneath it.
engine::Text& Label(engine::Engine& e, GameObject& parent, const char* text, float fontSize) {
  GameObject& o = e.CreateObject("Label", &parent);
  o.AddComponent<engine::UiRect>().Stretch();
  engine::Text& t = o.AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.raycastTarget = false;
  return t;
}

// Offsets count from the parent's {1, 0} anchor, which is why callers pass a negative x and a
// positive y. The caption is chosen in the language in force at build time, and its size follows
// the button: 240 wide gives letters of 52.8.
GameObject& RoundButton(engine::Engine& e, const char* name, GameObject& parent, Vec2 position, float size,
                        engine::Color color, const TextPair& text) {
  GameObject& o = Widget(e, name, parent, {1, 0}, {size, size}, position);
  o.AddComponent<engine::Image>().color = color;
  Label(e, o, text.In(DisplayLanguage()).c_str(), size * 0.22f);
  return o;
}

// A mark over a toggle button, shown while its mode is on.
GameObject& Mark(engine::Engine& e, GameObject& button) {
  GameObject& o = Widget(e, "On", button, {0.5f, 1}, {60, 16}, {0, 4});
  engine::Image& image = o.AddComponent<engine::Image>();
  image.color = {0.4f, 1.0f, 0.4f, 1};
  image.raycastTarget = false;
  // The mark starts hidden, as the mode starts off; the controller half that owns the mode shows
  // it.
  o.SetActive(false);
  return o;
}

// Hangs 10 below the button's lower edge. It starts at 0, which means ready: for the dash,
// PlayerMovement::Update writes the share of the cooldown still to run, so the bar empties towards
// 0.
engine::Slider& CooldownBar(engine::Engine& e, GameObject& button) {
  GameObject& o = Widget(e, "Cool", button, {0.5f, 0}, {120, 12}, {0, -10});
  engine::Slider& s = o.AddComponent<engine::Slider>();
  s.SetValueWithoutNotify(0);
  return s;
}

// The information panel with its five pages (children 0 to 4 of the panel
// object), the tabs that turn them and the close button.
void BuildInfoPanel(engine::Engine& e, GameObject& hud, PlayerTargeting& targeting) {
  const TextPair* const pages[4] = {&"hero.info.swift"_text, &"hero.info.acceleration"_text, &"hero.info.rally"_text,
                                    &"hero.info.auto"_text};
  GameObject& panel = Widget(e, "Info", hud, {0.5f, 0.5f}, {920, 900}, {0, 200});
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.85f};
  // The pages are created before the tabs and the close button; that order is what makes them
  // children 0 to 4. Anything added to the panel ahead of this loop would shift their indices.
  for (int i = 0; i < 5; ++i) {
    GameObject& page = Widget(e, ("Page" + std::to_string(i)).c_str(), panel, {0.5f, 0.55f}, {820, 600}, {});
    engine::Text& text = page.AddComponent<engine::Text>();
    text.fontSize = 40;
    text.raycastTarget = false;
    if (i < 4) {
      // The Korean text goes in directly and the English one is handed to TransUI. The loop
      // reaches only i = 0 to 3 here, matching the four entries of `pages`.
      text.text = pages[i]->ko;
      page.AddComponent<TransUI>(pages[i]->en);
    } else {
      // The fifth page has no fixed text; PlayerTargeting gets a pointer to it as `chance`.
      targeting.chance = &text;
    }
    page.SetActive(false);
  }
  // The listeners hold a reference and test it at each press, so a tab pressed after the
  // controller is gone does nothing.
  engine::Ref<PlayerTargeting> aim = &targeting;
  for (int i = 0; i < 5; ++i) {
    // Five tabs of width 150 at steps of 170 leave gaps of 20 and stand centred: x is -340, -170,
    // 0, 170 and 340.
    GameObject& tab = Widget(e, ("Tab" + std::to_string(i)).c_str(), panel, {0.5f, 0}, {150, 100},
                             {-340 + 170.0f * static_cast<float>(i), 80});
    tab.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 0.95f};
    // The caption counts from 1 while the listener passes the index from 0: the tab marked 3 opens
    // page 2.
    Label(e, tab, std::to_string(i + 1).c_str(), 40);
    tab.AddComponent<engine::Button>().AddListener([aim, i] {
      if (PlayerTargeting* t = aim.get()) t->InfoGo(i);
    });
  }
  GameObject& close = Widget(e, "InfoClose", panel, {1, 1}, {100, 100}, {-60, -60});
  close.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 0.95f};
  Label(e, close, "X", 44);
  engine::Ref<GameObject> panelRef = &panel;
  close.AddComponent<engine::Button>().AddListener([panelRef] {
    engine::ShowIfAlive(panelRef, false);
  });
  panel.SetActive(false);
  targeting.info = &panel;
}

}  // namespace

// The controller is built on the first call and then shared: every caller gets the same constant
// object, so per-hero state has to live in the Animator, not here.
std::shared_ptr<const engine::AnimatorController> HeroAnimator() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Hero";
    using P = engine::AnimatorParameterType;
    // Death and Revive come from the death check and the death panel, RevCast
    // from raising a fallen enemy.
    c->parameters = {{"Walk", P::Bool, 0},  {"Idle", P::Bool, 1},   {"Attack", P::Bool, 0}, {"playerCast", P::Bool, 0},
                     {"Death", P::Bool, 0}, {"Revive", P::Bool, 0}, {"RevCast", P::Bool, 0}};
    c->states = {{"Idle", 1}, {"Walk", 1}, {"Death", 1}};
    using M = engine::AnimatorCondition::Mode;
    // Of the parameters, only Walk and Death move the state machine; the others can be set without
    // changing the state. Death leads back to Idle alone, so a hero revived with Walk still true
    // passes through Idle before he walks.
    c->transitions = {{"Idle", "Walk", {{"Walk", M::If, 0}}},
                      {"Walk", "Idle", {{"Walk", M::IfNot, 0}}},
                      {"Idle", "Death", {{"Death", M::If, 0}}},
                      {"Walk", "Death", {{"Death", M::If, 0}}},
                      {"Death", "Idle", {{"Death", M::IfNot, 0}}}};
    return c;
  }();
  return controller;
}

// Without a physics world the layer rules are skipped and the hero is still built. The two halves
// are linked only after both components have been added.
void BuildHeroPart(engine::Engine& e, engine::Vec3 start) {
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
    // The matrix belongs to the physics world, so these rules hold for whatever stands on the
    // layers, not just for the objects created below.
    engine::LayerMatrix& matrix = physics->layers();
    // Dashing, he passes through the enemies and their attacks.
    matrix.Set(PlayerMovement::kDashLayer, layers::kEnemy, false);
    matrix.Set(PlayerMovement::kDashLayer, layers::kEnemyAttack, false);
    // His shots never touch him, his allies or one another.
    for (int other : {shots::kLayer, PlayerMovement::kLayer, PlayerMovement::kDashLayer, layers::kUnit})
      matrix.Set(shots::kLayer, other, false);
    // A pickup is his alone, dashing or not: the crowd and the bodies around
    // it would only make pairs nobody reads.
    matrix.TouchOnly(layers::kPickup, (1u << PlayerMovement::kLayer) | (1u << PlayerMovement::kDashLayer));
  }
  GameObject& hero = e.CreateObject("Player");
  // BuildHeroControlsPart looks him up by this tag.
  hero.SetTag("Player");
  // Dash moves him to kDashLayer for its short length and DashOff puts him back on this layer.
  hero.SetLayer(PlayerMovement::kLayer);
  hero.transform.SetPosition(start);
  AddLook(hero, engine::Look::Shape::Disc, {0.3f, 0.64f, 1.0f, 1}, 2 * kHeroRadius, 5);

  engine::RigidBody& body = hero.AddComponent<engine::RigidBody>();
  // Contacts may push him but not turn him.
  body.SetFreezeRotation(true);
  // A wall bounce pushes him back and dies out within the second the agent
  // rests.
  body.SetDrag(4);
  // Inside the agent's radius, which the mesh keeps off the walls: a body
  // wider than that would press on walls and doors the agent thinks clear
  // and never arrive.
  hero.AddComponent<engine::Collider>().SetSphere(kBodyRadius);
  engine::NavAgent& agent = hero.AddComponent<engine::NavAgent>();
  // PlayerMovement::Arrive compares the remaining distance with this value: at 0.2 or less the
  // walk counts as finished.
  agent.stoppingDistance = 0.2f;
  agent.angularSpeed = 720;
  // He walks through his own army: idle allies in the mouth of a way would
  // wedge him there for good; they make way for him instead.
  agent.avoidsOthers = false;
  // The agent stays off until something needs it: WalkTo switches it on for a walk, and Arrive
  // passes over it while it is off.
  agent.SetEnabled(false);
  engine::Animator& anim = hero.AddComponent<engine::Animator>(HeroAnimator());

  PlayerMovement& movement = hero.AddComponent<PlayerMovement>();
  movement.rb = &body;
  movement.agent = &agent;
  movement.Anim = &anim;
  PlayerTargeting& targeting = hero.AddComponent<PlayerTargeting>();
  targeting.playerMovement = &movement;
  movement.playerTargeting = &targeting;

  // The muzzle, a little in front of him.
  GameObject& muzzle = Child(e, "AttackPoint", hero, {0, 1, 1.2f});
  targeting.AttackPoint = &muzzle;

  // Effects: 0 the time-acceleration aura, 3 the flash after a proc or skill.
  GameObject& effects = Child(e, "Effects", hero);
  // The index in this list is the child index under "Effects". Effect1 and Effect2 get no look,
  // but they hold places 1 and 2, so that ProcFlash stays child 3.
  const char* names[4] = {"PowerAura", "Effect1", "Effect2", "ProcFlash"};
  for (int i = 0; i < 4; ++i) {
    GameObject& fx = Child(e, names[i], effects);
    if (i == 0) AddLook(fx, engine::Look::Shape::Ring, {1.0f, 0.85f, 0.2f, 0.9f}, 3.2f, 4);
    if (i == 3) {
      AddLook(fx, engine::Look::Shape::Ring, {0.7f, 0.4f, 1.0f, 0.9f}, 2.6f, 6);
      // The same component as on the speech line, so the flash also hides itself after being
      // shown.
      fx.AddComponent<Dialogue>();
    }
    fx.SetActive(false);
  }
  targeting.effects = &effects;

  // The melee hitbox: in front of him, shown for a swing.
  GameObject& melee = Child(e, "Melee", hero, {0, 0, 1.6f});
  melee.SetTag("PlayerMeelee");
  engine::Collider& reach = melee.AddComponent<engine::Collider>();
  // Centred 1.6 ahead of him with radius 1.4, the sphere covers from 0.2 to 3.0 in front of his
  // centre.
  reach.SetSphere(1.4f);
  // A trigger reports the overlap without pushing the struck unit away.
  reach.SetTrigger(true);
  melee.AddComponent<MeleeDmg>();
  AddLook(melee, engine::Look::Shape::Ring, {1, 1, 1, 0.6f}, 2.8f, 6);
  targeting.Melee = &melee;

  // The ground marker where he walks to.
  GameObject& marker = e.CreateObject("point");
  marker.transform.SetPosition(hero.transform.position() + Vec3{0, 2, 0});
  AddLook(marker, engine::Look::Shape::Ring, {0.4f, 1.0f, 0.6f, 0.9f}, 1.2f, 3);
  // Both halves point to the one marker, so whichever starts a walk moves the same ring.
  movement.point = &marker;
  targeting.point = &marker;
}

// Each canvas is looked up by name, and a missing one skips only its own part.
void BuildHeroPanelsPart(engine::Engine& e) {
  if (GameObject* panels = e.FindObject(kPanelCanvas)) CharEffLv::Build(e, *panels);
  if (GameObject* hud = e.FindObject("HUD")) BuildRunes(e, *hud);
}

// The steps run from the least demanding to the most: the ad link needs no hero, the camera and
// speech line need him, and the buttons need the HUD too. Each early return keeps what has been
// linked before it.
void BuildHeroControlsPart(engine::Engine& e) {
  // The fragment rune's ad starts the rune.
  if (AdmobManager* ads = e.FindObjectOfType<AdmobManager>()) {
    // BuffOn is fetched when the reward is called, not captured here, so the callback holds no
    // pointer.
    ads->runeFragments = [] {
      BuffOn::Instance().buffFinal();
      return true;
    };
  }
  GameObject* hero = e.FindObjectWithTag("Player");
  if (hero == nullptr) return;
  PlayerMovement* movement = hero->GetComponent<PlayerMovement>();
  PlayerTargeting* targeting = hero->GetComponent<PlayerTargeting>();
  if (movement == nullptr || targeting == nullptr) return;

  // Taps depend on this link: with `cameraSet` null, PlayerMovement::Update returns before it
  // reaches Click.
  if (CameraMovement* camera = e.FindObjectOfType<CameraMovement>()) movement->cameraSet = camera->uiCamera;

  // The speech line: child 0 of the overhead canvas, hiding itself 3 s after
  // it is shown.
  if (PlayerHpBar* bars = e.FindObjectOfType<PlayerHpBar>()) {
    GameObject& canvas = bars->gameObject();
    GameObject& line = e.CreateObject("Speech", &canvas);
    // PlayerMovement::Say takes child 0 of this canvas, so the line has to come before the bars
    // already there.
    line.transform.SetSiblingIndex(0);
    line.AddComponent<engine::UiRect>().Place({0.5f, 1}, {900, 90}, {0, 70});
    engine::Text& text = line.AddComponent<engine::Text>();
    text.fontSize = 34;
    text.raycastTarget = false;
    line.AddComponent<Dialogue>();
    line.SetActive(false);
    movement->playerCanvas = &canvas;
    targeting->playerCanvas = &canvas;
  }

  GameObject* hud = e.FindObject("HUD");
  if (hud == nullptr) return;
  // The pad has no size and sits in the HUD's {1, 0} corner, so the buttons' own {1, 0} anchor
  // falls on that same corner and their positions are offsets from it.
  GameObject& pad = Widget(e, "HeroButtons", *hud, {1, 0}, {0, 0}, {0, 0});

  // The attack and melee buttons act while held.
  engine::Ref<PlayerTargeting> aim = targeting;
  GameObject& attack = RoundButton(e, "AttackBtn", pad, {-170, 210}, 240, {0.75f, 0.2f, 0.2f, 0.9f}, "hero.button.attack"_text);
  engine::PointerEvents& attackPress = attack.AddComponent<engine::PointerEvents>();
  attackPress.onPointerDown.push_back([aim](const engine::PointerEvent&) {
    if (PlayerTargeting* t = aim.get()) t->Push();
  });
  attackPress.onPointerUp.push_back([aim](const engine::PointerEvent&) {
    if (PlayerTargeting* t = aim.get()) t->Pull();
  });
  targeting->Cool = &CooldownBar(e, attack);

  GameObject& melee = RoundButton(e, "MeleeBtn", pad, {-400, 150}, 150, {0.6f, 0.35f, 0.2f, 0.9f}, "hero.button.melee"_text);
  engine::PointerEvents& meleePress = melee.AddComponent<engine::PointerEvents>();
  meleePress.onPointerDown.push_back([aim](const engine::PointerEvent&) {
    if (PlayerTargeting* t = aim.get()) t->Push2();
  });
  meleePress.onPointerUp.push_back([aim](const engine::PointerEvent&) {
    if (PlayerTargeting* t = aim.get()) t->Pull2();
  });
  targeting->coolMelee = &CooldownBar(e, melee);

  GameObject& dash = RoundButton(e, "DashBtn", pad, {-170, 450}, 150, {0.2f, 0.5f, 0.85f, 0.9f}, "hero.button.swift"_text);
  // The call goes by name: "Dash" has to match the entry in PlayerMovement::Methods, and renaming
  // one means renaming the other.
  dash.AddComponent<engine::Button>().AddCall(*movement, "Dash");
  movement->Cool = &CooldownBar(e, dash);

  RoundButton(e, "PowerBtn", pad, {-400, 360}, 150, {0.85f, 0.65f, 0.15f, 0.9f}, "hero.button.power"_text)
      .AddComponent<engine::Button>()
      .AddCall(*targeting, "PowerUp");
  RoundButton(e, "BackBtn", pad, {-400, 560}, 130, {0.45f, 0.3f, 0.6f, 0.9f}, "hero.button.rally"_text)
      .AddComponent<engine::Button>()
      .AddCall(*targeting, "Back");

  // Mode toggles down the right edge, each with its mark.
  struct Toggle {
    const char* name;
    const TextPair* text;
    // Held as the base type, since the rows point to both controller halves.
    engine::Component* target;
    const char* call;
  };
  // The order of the rows fixes both the place on screen and the index in `marks`, which is handed
  // out by number at the end. A row moved or inserted needs those assignments changed with it.
  const Toggle toggles[] = {{"AutoBattleBtn", &"hero.button.auto_battle"_text, targeting, "Auto2"},
                            {"AutoMoveBtn", &"hero.button.auto_move"_text, targeting, "AutoMove"},
                            {"AutoDashBtn", &"hero.button.auto_swift"_text, movement, "Auto"},
                            {"AutoPowerBtn", &"hero.button.auto_power"_text, targeting, "AutoPower"}};
  GameObject* marks[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The column climbs in steps of 130: y is 700, 830, 960 and 1090, and the information button
    // continues it at 1220.
    GameObject& b = RoundButton(e, toggles[i].name, pad, {-90, 700 + 130.0f * static_cast<float>(i)}, 110,
                                {0.25f, 0.25f, 0.3f, 0.9f}, *toggles[i].text);
    b.AddComponent<engine::Button>().AddCall(*toggles[i].target, toggles[i].call);
    marks[i] = &Mark(e, b);
  }
  // The skill information, from the town.
  engine::Ref<PlayerTargeting> info = targeting;
  RoundButton(e, "InfoBtn", pad, {-90, 1220}, 110, {0.25f, 0.35f, 0.3f, 0.9f}, "hero.button.info"_text)
      .AddComponent<engine::Button>()
      .AddListener([info] {
        if (PlayerTargeting* t = info.get()) t->InfoGo(0);
      });
  BuildInfoPanel(e, *hud, *targeting);

  // Both halves have a field named autoAlarm3, and they are separate: the one in PlayerTargeting
  // marks auto-move, the one in PlayerMovement the automatic dash.
  targeting->autoAlarm2 = marks[0];
  targeting->autoAlarm3 = marks[1];
  movement->autoAlarm3 = marks[2];
  targeting->autoAlarm4 = marks[3];
}

}  // namespace game
