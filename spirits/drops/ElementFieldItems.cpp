/*
 * Builds, rolls and hands over the spirit drops lying in rooms. Body makes the pooled object,
 * ElementDropSpot takes one out when its area switches on, and OnEnable rolls the spirit and
 * labels it. Switching a drop off, whether the hero took it or its area closed, is what returns it
 * to the pool through OnDisable. Only the position in elementDB is kept, so each use looks the
 * entry up again.
 */
#include "spirits/drops/ElementFieldItems.h"

#include <algorithm>

#include "core/PhysicsLayers.h"
#include "core/hud/EffectSet.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/SpiritGrades.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr float kRadius = 0.6f;

// The body is kinematic and the collider a trigger, so the drop stays where it was put and only
// reports contact. The disc is drawn 1.2 wide, matching the collider's radius of 0.6.
void Body(engine::GameObject& root, const DataTable::Row&) {
  engine::Engine& e = root.engine();
  root.SetLayer(layers::kPickup);
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  body.SetKinematic(true);
  body.SetFreezeRotation(true);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(kRadius);
  collider.SetTrigger(true);
  engine::Look& look = root.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.55f, 0.8f, 1, 1};
  look.width = 2 * kRadius;
  look.order = 6;
  engine::Text& text = widgets::DropName(e, root);
  ElementFieldItems& drop = root.AddComponent<ElementFieldItems>();
  drop.itemName = &text;
  drop.get = SoundClips::Shipped().Clip("get");
}

// Null for a missing database or a position outside the table; the callers rely on this when the
// table is empty.
Element* Entry(int index) {
  ElementDatabase* db = ElementDatabase::instance;
  if (db == nullptr || index < 0 || static_cast<size_t>(index) >= db->elementDB.size()) return nullptr;
  return &db->elementDB[static_cast<size_t>(index)];
}

}  // namespace

void RegisterSpiritTemplates() {
  PoolList::RegisterTemplate(ElementFieldItems::kTag, Body, PoolList::Return::Itself);
}

int ElementFieldItems::Step(float x) {
  if (x < 82) return 0;
  if (x < 92) return 1;
  if (x < 97) return 2;
  if (x < 99) return 3;
  return 4;
}

// With a = 13, b = 90 and go = 30, x is 93, the base 10 and the step 2, giving position 12. A
// higher go shifts the odds upward: at go = 50, step 0 needs b under 77 instead of 82. The clamp
// matters when the last group is incomplete: with 43 entries, base 40 and step 4 end at 42.
int ElementFieldItems::RealNum(int a, int b, int go, int entries) {
  const float x = static_cast<float>(go) * 0.1f + static_cast<float>(b);
  const int base = a - a % 5;
  return std::clamp(base + Step(x), 0, std::max(0, entries - 1));
}

void ElementFieldItems::OnEnable() {
  // The pool switches every copy on once as it makes it: only a copy taken
  // out rolls its spirit.
  if (!made_) {
    made_ = true;
    return;
  }
  const ElementDatabase* db = ElementDatabase::instance;
  const int entries = db != nullptr ? static_cast<int>(db->elementDB.size()) : 0;
  // The inner max keeps the upper bound from falling to -1 when the table is empty or absent.
  const int a = engine::Random::RangeInclusive(0, std::max(0, entries - 1));
  const int b = engine::Random::RangeInclusive(0, 99);
  realNum = RealNum(a, b, State().labyrinth.go, entries);
  Label();
}

// Grades 0 to 3 get their colour tag and grade 4 the plain name.
void ElementFieldItems::Label() {
  const Element* spirit = Entry(realNum);
  engine::Text* label = itemName.get();
  if (spirit == nullptr || label == nullptr) return;
  const int language = PlayerData::Instance().language;
  const int grade = static_cast<int>(spirit->elementGrade);
  // A myth spirit leaves the label as it was.
  if (grade <= 3) label->text = ColoredSpiritName(*spirit, language);
  else if (grade == 4) label->text = SpiritName(*spirit, language);
}

void ElementFieldItems::OnTriggerEnter(engine::Collider& other) {
  // The active test ignores a further contact reported after the drop was already taken.
  if (!other.CompareTag("Player") || !gameObject().activeSelf()) return;
  PlayerData& record = PlayerData::Instance();
  ElementInventory* storage = ElementInventory::instance;
  Element* spirit = Entry(realNum);
  // Tested before the grant: a full storage waits for room even for a stack.
  if (storage == nullptr || spirit == nullptr || storage->Full() || !storage->AddItem(spirit, 1)) {
    // The drop stays active after a refusal, so the hero can walk into it again later.
    EffectSet::Instance().TextSet(record.Pick("drop.spirit.no_room"_text));
    return;
  }
  PlayClip("get", get);
  const int grade = static_cast<int>(spirit->elementGrade);
  // A myth spirit, grade 5, is granted with the sound but without a message.
  if (grade >= 0 && grade <= 4) {
    std::string text(SpiritColorTag(spirit->elementGrade));
    text += SpiritName(*spirit, record.language);
    text += "drop.spirit.got"_text.In(record.language);
    EffectSet::Instance().TextSet(text);
  }
  gameObject().SetActive(false);
}

void ElementFieldItems::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

void ElementDropSpot::OnEnable() {
  drop = ObjectPooler::SpawnFromPool(ElementFieldItems::kTag, transform().position());
}

void ElementDropSpot::OnDisable() {
  // A drop the hero already took is inactive and needs nothing more. One still lying there is only
  // switched off, since its own OnDisable does the return to the pool.
  if (engine::GameObject* lying = drop.get(); lying != nullptr && lying->activeSelf()) lying->SetActive(false);
  drop = {};
}

}  // namespace game
