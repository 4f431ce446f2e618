/*
 * Builds the pooled gear drop and runs it from roll to pick-up. Body makes the template once;
 * OnEnable then rolls an item index for a copy taken from the pool, and Label shows its name and
 * matching picture. Touching the hero grants the item and switches the drop off, which makes
 * OnDisable hand it back to the pool. A refused pick-up leaves the drop active with the same item.
 */
#include "items/economy/FieldItems.h"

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
#include "items/cells/GearSlot.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr float kRadius = 0.6f;
// The loot pictures by gear type (data/art.tsv rows "FieldItem" + type);
// child i of the drop is type kLootTypes[i].
constexpr ItemType kLootTypes[] = {ItemType::Weapon, ItemType::Armor,   ItemType::Shoes, ItemType::Glove,
                                   ItemType::Helmet, ItemType::Trouser, ItemType::Ring,  ItemType::Neck};
// Same order as kLootTypes: Body creates the children from this list and Label matches them by
// index, so a change to one list needs the same change in the other, and in kLoots.
constexpr const char* kLootNames[] = {"FieldItemWeapon", "FieldItemArmor",   "FieldItemShoes", "FieldItemGlove",
                                      "FieldItemHelmet", "FieldItemTrouser", "FieldItemRing",  "FieldItemNeck"};
constexpr int kLoots = 8;

void Body(engine::GameObject& root, const DataTable::Row&) {
  engine::Engine& e = root.engine();
  root.SetLayer(layers::kPickup);
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  // Kinematic, so physics does not push the drop and ToHero can set its position directly; the
  // trigger collider reports contact without blocking the hero.
  body.SetKinematic(true);
  body.SetFreezeRotation(true);
  engine::Collider& collider = root.AddComponent<engine::Collider>();
  collider.SetSphere(kRadius);
  collider.SetTrigger(true);
  // The pictures are created before the label so that they take child indexes 0 to 7, which Label
  // relies on. Each starts hidden until an item is rolled.
  for (const char* name : kLootNames) {
    engine::GameObject& loot = e.CreateObject(name, &root);
    engine::Look& look = loot.AddComponent<engine::Look>();
    look.shape = engine::Look::Shape::Disc;
    look.color = {0.85f, 0.75f, 0.45f, 1};
    look.width = 2 * kRadius;
    look.order = 6;
    loot.SetActive(false);
  }
  engine::Text& text = widgets::DropName(e, root);
  FieldItems& drop = root.AddComponent<FieldItems>();
  drop.itemName = &text;
  drop.get = SoundClips::Shipped().Clip("get");
}

// The grade's colour tag and the name; a normal item reads plain.
std::string Colored(const Item& item, int language) {
  if (item.itemGrade == ItemGrade::Normal) return item.Name(language);
  return item.ColoredName(language);
}

}  // namespace

void RegisterItemTemplates() { PoolList::RegisterTemplate("FieldItem", Body, PoolList::Return::Itself); }

void FieldItems::Methods(engine::MethodTable& t) { t.Routine("ToHero", &FieldItems::ToHero); }

// With go and hard at 0, the 1000 rolls split into 950 of tier 0, 38 of tier 1, 10 of tier 2 and 2
// of tier 3. Go 5, hard 7 and roll 946 give 1 + 946 + 4 = 951, so tier 1: slot and difficulty
// shift the roll upwards.
int FieldItems::Tier(int go, int hard, int r) {
  const int h = static_cast<int>(static_cast<float>(hard) * 0.6f);
  const float x = static_cast<float>(go) * 0.2f + static_cast<float>(r) + static_cast<float>(h);
  if (x < 950) return 0;
  if (x < 988) return 1;
  if (x < 998) return 2;
  return 3;
}

void FieldItems::OnEnable() {
  // The pool switches every copy on once as it makes it: only a copy taken
  // out rolls its item (and draws from the game's random source).
  if (!made_) {
    made_ = true;
    return;
  }
  PlayerData& record = PlayerData::Instance();
  player = record.Player;
  const int kind = engine::Random::RangeInclusive(ItemDatabase::kFirstGearKind, ItemDatabase::kLastGearKind);
  const int r = engine::Random::RangeInclusive(0, 999);
  // Each kind spans five indexes: kind 2 with tier 3 gives 13. Tier stops at 3, so the fifth index
  // of a kind is never rolled.
  realNum = RealNum(kind, Tier(State().labyrinth.go, record.hard, r));
  Label();
  if (record.magnetMode == 1) StartRoutine(engine::Name("ToHero"));
}

// An index without an entry clears the name and hides every picture, so a reused copy shows
// nothing of its previous item.
void FieldItems::Label() {
  ItemDatabase* db = ItemDatabase::instance;
  const Item* item = db ? db->At(realNum) : nullptr;
  const int language = PlayerData::Instance().language;
  if (engine::Text* label = itemName.get()) label->text = item ? Colored(*item, language) : std::string();
  for (int i = 0; i < kLoots && i < gameObject().transform.childCount(); ++i) {
    engine::GameObject& loot = gameObject().transform.GetChild(i)->gameObject();
    loot.SetActive(item != nullptr && item->itemType == kLootTypes[i]);
  }
}

// Each step leaves four fifths of the distance, so 10 units become 8, then 6.4. The loop has no
// end of its own: the drop flies until contact switches it off, and it stays put while there is no
// hero.
engine::Routine FieldItems::ToHero() {
  for (;;) {
    if (const engine::GameObject* hero = player.get()) {
      const engine::Vec3 here = transform().position();
      transform().SetPosition(here + (hero->transform.position() - here) * 0.2f);
    }
    co_await engine::NextFrame();
  }
}

void FieldItems::OnTriggerEnter(engine::Collider& other) {
  // The active check keeps a further contact, reported after the drop was switched off, from
  // granting the item twice.
  if (!other.CompareTag("Player") || !gameObject().activeSelf()) return;
  PlayerData& record = PlayerData::Instance();
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  Item* item = db ? db->At(realNum) : nullptr;
  // Tested before the grant: a full bag waits for room even for a stack.
  if (bag == nullptr || item == nullptr || bag->Full()) {
    EffectSet::Instance().TextSet(record.Pick("bag.no_room"_text));
    return;
  }
  // Every run is entered with at least one ticket's worth.
  const int count = std::max(1, State().labyrinth.admitCnt);
  // The bag can still refuse here; the drop then stays on the floor, and neither the sound nor the
  // message for a pick-up follows.
  if (!bag->AddItem(item, count)) {
    EffectSet::Instance().TextSet(record.Pick("bag.no_room"_text));
    return;
  }
  PlayClip("get", get);
  const int language = record.language;
  if (item->itemGrade != ItemGrade::Myth) {
    EffectSet::Instance().TextSet(std::string(ColorTag(item->itemGrade)) + item->Name(language) +
                                  "drop.got.tail"_text.In(language) + std::to_string(count));
  }
  // Comes last, since switching off runs OnDisable, which returns the copy to the pool.
  gameObject().SetActive(false);
}

void FieldItems::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

}  // namespace game
