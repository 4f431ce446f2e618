/*
 * Builds enemy template trees in code, caches them, and places switched-off copies in a room's
 * monster group. SpawnEnemy looks up the kind's own class and passes it to SpawnEnemyOfClass,
 * which takes the template from Get and instantiates it. Get and Devil share one cache and build
 * on a miss or when the held template can no longer be used. Building adds the twin, the body and
 * the raise effect in that order, because EnemyTemplate finds them by child index, and ends with
 * EnemyTemplate::Check. Building a story dwarf also fetches its devil, so one cache lookup can run
 * inside another.
 */
#include "enemies/EnemySpawn.h"

#include <functional>
#include <map>
#include <utility>

#include "enemies/EnemyAnimations.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/bosses/BossBetrayer.h"
#include "enemies/bosses/BossDark.h"
#include "enemies/bosses/BossDwarf.h"
#include "enemies/kinds/EnemyBeginner.h"
#include "enemies/kinds/EnemyDuck.h"
#include "enemies/kinds/EnemyDuckBoss.h"
#include "enemies/kinds/EnemyGolem.h"
#include "enemies/kinds/EnemyMage.h"
#include "enemies/kinds/GolemMage.h"
#include "enemies/units/UnitTable.h"
#include "hero/MeleeDmg.h"
#include "platform/render/look.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

using engine::GameObject;

// How a class looks in the top-down view: colour and size.
struct Shape {
  engine::Color color;
  float width;
};

// The width is more than a look: Body derives physics from it. A width of 2.4 gives a collider
// radius of 1.2, and for a melee kind it would put the hitbox 1.44 ahead, so resizing a class also
// changes what it touches. The nine classes Buildable accepts have their own case here; the
// default serves the rest.
Shape ShapeOf(EnemyClass c) {
  switch (c) {
    case EnemyClass::EnemyBeginner:
      return {{0.75f, 0.75f, 0.55f, 1}, 1.2f};
    case EnemyClass::EnemyDuck:
      return {{0.85f, 0.35f, 0.25f, 1}, 1.2f};
    case EnemyClass::EnemyMage:
      return {{0.65f, 0.3f, 0.85f, 1}, 1.2f};
    case EnemyClass::EnemyDuckBoss:
      return {{0.9f, 0.2f, 0.15f, 1}, 2.2f};
    case EnemyClass::EnemyGolem:
      return {{0.55f, 0.5f, 0.45f, 1}, 2.0f};
    case EnemyClass::GolemMage:
      return {{0.45f, 0.4f, 0.7f, 1}, 2.0f};
    case EnemyClass::BossBetrayer:
      return {{0.35f, 0.75f, 0.3f, 1}, 2.4f};
    case EnemyClass::BossDark:
      return {{0.3f, 0.25f, 0.45f, 1}, 2.4f};
    case EnemyClass::BossDwarf:
      return {{0.8f, 0.55f, 0.25f, 1}, 2.2f};
    default:
      return {{0.8f, 0.1f, 0.4f, 1}, 2.4f};
  }
}

// Creates the object as the last child of `parent`, so the order of calls decides the child
// indices that other code relies on.
GameObject& Rect(engine::Engine& e, const char* name, GameObject& parent, engine::Vec2 anchor, engine::Vec2 size,
                 engine::Vec2 position = {}) {
  GameObject& o = e.CreateObject(name, &parent);
  o.AddComponent<engine::UiRect>().Place(anchor, size, position);
  return o;
}


// The overhead canvas: 0 the bar, 1 the target button, 2 the revive button,
// 3 the speech bubble. Its bar component is T.
template <class Bar>
GameObject& Canvas(engine::Engine& e, GameObject& body, engine::Component& kind, engine::GameObject*& atkBtn,
                   engine::GameObject*& reviveBtn) {
  // The four children below must be created in this order, since EnemyTemplate::kSpeechBubble
  // reaches the bubble as child 3. A new element belongs after the bubble, or that constant has to
  // move with it.
  GameObject& canvas = e.CreateObject("EnemyCanvas", &body);
  canvas.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
  canvas.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {160, 40}, {});
  Bar& bar = canvas.AddComponent<Bar>();
  // HpBar::PhysicsStep moves the canvas along with this object. In an instantiated copy,
  // HpBar::OnCopied redirects the reference to the copy's own body.
  bar.enemy = &body;

  bar.hpSlider = &OverheadSlider(e, "HpSlider", canvas, {150, 16}, {}, {0.85f, 0.15f, 0.15f, 1});
  atkBtn = &TargetButton(e, canvas, kind);

  GameObject& revive = Rect(e, "ReviveBtn", canvas, {0.5f, 0.5f}, {120, 70}, kOverBody);
  revive.AddComponent<engine::Image>().color = {0.2f, 0.75f, 0.35f, 0.9f};
  // The call is bound by name, so renaming the kind's Revive would not be caught by the compiler
  // here.
  revive.AddComponent<engine::Button>().AddCall(kind, "Revive");
  GameObject& reviveLabel = Rect(e, "Label", revive, {0.5f, 0.5f}, {120, 70});
  engine::Text& reviveText = reviveLabel.AddComponent<engine::Text>();
  reviveText.text = "+";
  reviveText.fontSize = 48;
  // The label is as large as the button (120 by 70), so it is taken out of pointer hits to leave
  // them to the button.
  reviveText.raycastTarget = false;
  revive.SetActive(false);
  reviveBtn = &revive;

  GameObject& bubble = Rect(e, "Dialogue", canvas, {0.5f, 1.5f}, {420, 60});
  engine::Text& line = bubble.AddComponent<engine::Text>();
  line.fontSize = 28;
  line.raycastTarget = false;
  bubble.SetActive(false);
  return canvas;
}

// Creates the enemy body with its physics, agent, animator, kind component and canvas, and returns
// the kind so that the caller can adjust it further, as Build does for the dwarf's devil and
// BuildDevil for monNum. Call it after the twin exists and before RaiseEffect, or the body will
// not be child 1.
template <class Kind, class Bar>
Kind& Body(engine::Engine& e, GameObject& root, EnemyClass c, const UnitKind& unit) {
  GameObject& body = e.CreateObject(std::string(EnemyClassName(c)), &root);
  body.SetTag("Monster");
  body.SetLayer(EnemyTemplates::kEnemyLayer);
  const Shape shape = ShapeOf(c);
  engine::Look& look = body.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = shape.color;
  look.width = shape.width;
  look.order = 5;
  engine::RigidBody& rb = body.AddComponent<engine::RigidBody>();
  // Physics contacts may push the body but not turn it, which leaves its facing to the code that
  // steers it.
  rb.SetFreezeRotation(true);
  rb.SetDrag(6);
  body.AddComponent<engine::Collider>().SetSphere(shape.width * 0.5f);
  engine::NavAgent& agent = body.AddComponent<engine::NavAgent>();
  agent.speed = unit.moveSpeed;
  body.AddComponent<engine::Animator>(EnemyAnimator());

  Kind& kind = body.AddComponent<Kind>();
  kind.moveSpeed = unit.moveSpeed;
  kind.attackCoolTime = unit.attackCoolTime;
  kind.monNum = unit.monNum;
  // Canvas fills these two through reference parameters; they are copied to the kind's fields once
  // it returns.
  GameObject* atkBtn = nullptr;
  GameObject* reviveBtn = nullptr;
  kind.enemyCanvasGo = &Canvas<Bar>(e, body, kind, atkBtn, reviveBtn);
  kind.atkBtn = atkBtn;
  kind.reviveBtn = reviveBtn;
  // Resolved at compile time, so a Kind with kMelee false needs no meleeAtkArea member and gets no
  // hitbox object.
  if constexpr (Kind::kMelee) {
    GameObject& hitbox = e.CreateObject("MeleeAtk", &body);
    hitbox.SetTag("MeleeAtk");
    hitbox.SetLayer(EnemyTemplates::kEnemyAttackLayer);
    // The sphere sits ahead of the body along local z and scales with its size: at width 1.2 the
    // centre is 0.72 out and, with the fixed radius of 0.8, the reach is 1.52 against a body
    // radius of 0.6.
    hitbox.transform.SetLocalPosition({0, 0, shape.width * 0.6f});
    engine::Collider& volume = hitbox.AddComponent<engine::Collider>();
    volume.SetSphere(0.8f);
    volume.SetTrigger(true);
    hitbox.AddComponent<MeleeDmg>();
    hitbox.SetActive(false);
    kind.meleeAtkArea = &hitbox;
  }
  return kind;
}

using Key = std::pair<int, int>;

// One map for the whole process, created on first use. Because it outlives a scene and an engine,
// its entries have to be tested before use, which CachedTemplate does.
std::map<Key, engine::Ref<GameObject>>& Cache() {
  static std::map<Key, engine::Ref<GameObject>> cache;
  return cache;
}

// The cache's key of the story dwarf's devil (not a class of the unit table).
constexpr int kDevilKey = -1;

// Returns the held template, or builds one when the entry is empty, its object is about to be
// destroyed, or it belongs to another engine. If `build` throws, the entry keeps its unusable
// value and the next call tries again.
GameObject& CachedTemplate(engine::Engine& e, Key key, const std::function<GameObject&()>& build) {
  // This reference is held across build(), which may insert a second entry: a story dwarf's build
  // adds its devil's key. std::map keeps references valid on insertion; a container that moves its
  // elements would leave this one dangling.
  engine::Ref<GameObject>& cached = Cache()[key];
  GameObject* root = cached.get();
  if (root == nullptr || root->destroyPending() || &root->engine() != &e) {
    root = &build();
    cached = root;
  }
  return *root;
}

// Has to be the last part added to the root, so that it becomes child 2 after the twin and the
// body.
GameObject& RaiseEffect(engine::Engine& e, GameObject& root) {
  GameObject& effect = e.CreateObject("RaiseEffect", &root);
  engine::Look& ring = effect.AddComponent<engine::Look>();
  ring.shape = engine::Look::Shape::Ring;
  ring.color = {0.4f, 1.0f, 0.6f, 1};
  ring.width = 2.5f;
  ring.order = 8;
  effect.SetActive(false);
  return effect;
}

// The devil the story dwarf of kind `kind` leaves behind: the story golem,
// the Designer's last shape, laid out like every enemy template. Its fall
// hands the run to his last words, which finish it.
GameObject& BuildDevil(engine::Engine& e, int kind) {
  // Looked up before anything is created, so an unknown kind throws without leaving a half-built
  // template behind.
  const UnitKind& unit = UnitTable::Of(kind);
  GameObject& root = e.CreateTemplate("Devil" + std::to_string(kind));
  GameObject& twin = e.CreateObject("Twin", &root);
  twin.SetActive(false);
  EnemyTemplate::FillTwin(twin, kind, unit.twin);
  EnemyGolem& devil = Body<EnemyGolem, GolemHpBar>(e, root, EnemyClass::EnemyGolem, unit);
  // Body has just copied the dwarf's monNum from its unit row, so this must come afterwards. Move
  // speed and attack cool time stay those of the dwarf's row.
  devil.monNum = EnemyGolem::kLaserStoryGolem;
  devil.gameObject().SetName("Devil");
  if (engine::Look* look = devil.gameObject().GetComponent<engine::Look>()) look->color = {0.55f, 0.05f, 0.1f, 1};
  RaiseEffect(e, root);
  EnemyTemplate::Check(root);
  return root;
}

}  // namespace

// Keep this list in step with the switch in Build. A class accepted here without a case there
// would get no body; the raise effect would slide to child 1 and Check would throw for the lack of
// child 2.
bool EnemyTemplates::Buildable(EnemyClass c) {
  switch (c) {
    case EnemyClass::EnemyBeginner:
    case EnemyClass::EnemyDuck:
    case EnemyClass::EnemyDuckBoss:
    case EnemyClass::EnemyGolem:
    case EnemyClass::EnemyMage:
    case EnemyClass::GolemMage:
    case EnemyClass::BossBetrayer:
    case EnemyClass::BossDark:
    case EnemyClass::BossDwarf:
      return true;
    default:
      return false;
  }
}

// The kind is looked up before the class is tested, so when both are wrong the caller sees the
// out-of-range error. This always makes a new tree and does not store it; Get is the caching way
// in.
GameObject& EnemyTemplates::Build(engine::Engine& e, EnemyClass c, int kind) {
  const UnitKind& unit = UnitTable::Of(kind);
  if (!Buildable(c)) {
    throw EnemyTemplateError(std::string(EnemyClassName(c)) + " (kind " + std::to_string(kind) +
                             "): no template for this class yet");
  }
  GameObject& root = e.CreateTemplate(std::string(EnemyClassName(c)) + std::to_string(kind));
  GameObject& twin = e.CreateObject("Twin", &root);
  twin.SetActive(false);
  EnemyTemplate::FillTwin(twin, kind, unit.twin);
  // Each case pairs a kind with its health bar class, and that choice sets the enemy's hit point
  // factor and the bar's height: EnemyHpBar uses 45 and 3, MageGolemHpBar 450 and 6.
  switch (c) {
    case EnemyClass::EnemyBeginner:
      Body<EnemyBeginner, EnemyHpBar>(e, root, c, unit);
      break;
    case EnemyClass::EnemyDuck:
      Body<EnemyDuck, EnemyHpBar>(e, root, c, unit);
      break;
    case EnemyClass::EnemyDuckBoss:
      Body<EnemyDuckBoss, EnemyHpBarBoss>(e, root, c, unit);
      break;
    case EnemyClass::EnemyGolem:
      Body<EnemyGolem, GolemHpBar>(e, root, c, unit);
      break;
    case EnemyClass::EnemyMage:
      Body<EnemyMage, MageHpBar>(e, root, c, unit);
      break;
    case EnemyClass::GolemMage:
      Body<GolemMage, MageGolemHpBar>(e, root, c, unit);
      break;
    case EnemyClass::BossBetrayer:
      Body<BossBetrayer, BossBetrayerHpBar>(e, root, c, unit);
      break;
    case EnemyClass::BossDark:
      Body<BossDark, BossDarkHpBar>(e, root, c, unit);
      break;
    case EnemyClass::BossDwarf: {
      BossDwarf& dwarf = Body<BossDwarf, DwarfHpBar>(e, root, c, unit);
      // BossDwarf::Empty lets a dwarf with monNum 0 simply die, so just the others need a devil.
      // It is a separate template shared through the cache, not a child of this root, which keeps
      // the three-child layout intact.
      if (unit.monNum != 0) dwarf.devil = &EnemyTemplates::Devil(e, kind);
      break;
    }
    default:
      break;
  }
  RaiseEffect(e, root);
  EnemyTemplate::Check(root);
  return root;
}

// The class is part of the key because one kind can stand as different classes, as
// SpawnEnemyOfClass allows. The lambda captures by reference, which holds since it runs before
// this call returns.
GameObject& EnemyTemplates::Get(engine::Engine& e, EnemyClass c, int kind) {
  return CachedTemplate(e, {static_cast<int>(c), kind}, [&]() -> GameObject& { return Build(e, c, kind); });
}

// The lookup's result is dropped on purpose: it throws for an unknown kind before CachedTemplate
// can add an entry for it.
GameObject& EnemyTemplates::Devil(engine::Engine& e, int kind) {
  UnitTable::Of(kind);
  return CachedTemplate(e, {kDevilKey, kind}, [&]() -> GameObject& { return BuildDevil(e, kind); });
}

// Tests the class and the room's group before asking for the template, so these two failures are
// logged and build nothing. A kind outside the table still throws, from the template's build.
GameObject* SpawnEnemyOfClass(EnemyClass c, int kind, GameObject& room, engine::Vec3 position) {
  if (!EnemyTemplates::Buildable(c)) {
    engine::log::Error(std::string(EnemyClassName(c)) + " (kind " + std::to_string(kind) + "): no template yet");
    return nullptr;
  }
  GameObject* group = EnemyTemplate::Child(room, 3, "monster group");
  if (group == nullptr) return nullptr;
  engine::Engine& e = room.engine();
  GameObject& prototype = EnemyTemplates::Get(e, c, kind);
  // Opened after the template is fetched and held until the return, so the copying and the
  // switching off fall into the same batch while a template build stays out of it.
  engine::Engine::Batch batch(e);
  GameObject& root = e.Instantiate(prototype, position, engine::Quat::Identity(), group);
  root.SetActive(false);
  return &root;
}

GameObject* SpawnEnemy(int kind, GameObject& room, engine::Vec3 position) {
  return SpawnEnemyOfClass(UnitTable::Of(kind).enemyClass, kind, room, position);
}

}  // namespace game
