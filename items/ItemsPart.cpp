/*
 * Creates the objects that hold the item records and, in a separate step, the gear visuals on the
 * hero. The second step needs the object tagged "Player" to exist; it stores the trails and
 * decorations in the player record, where the equip rules switch them.
 */
#include "items/ItemsPart.h"

#include "items/cells/EquipData.h"
#include "items/cells/HeroModel.h"
#include "items/economy/FusionData.h"
#include "items/model/BookMarks.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "core/record/PlayerData.h"
#include "platform/world/trail.h"

namespace game {

void BuildItemsPart(engine::Engine& e) {
  // The database comes first because the bag, worn list and fusion cells hold pointers to its
  // entries.
  e.CreateObject("ItemDatabase").AddComponent<ItemDatabase>();
  e.CreateObject("Inventory").AddComponent<Inventory>();
  e.CreateObject("EquipBtn").AddComponent<EquipData>();
  e.CreateObject("FusionBtn").AddComponent<FusionData>();
  e.CreateObject("InvenList").AddComponent<InvenList>();
}

void BuildHeroGearPart(engine::Engine& e) {
  engine::GameObject* hero = e.FindObjectWithTag("Player");
  if (hero == nullptr) return;
  PlayerData& record = PlayerData::Instance();
  struct Place {
    const char* name;
    PlayerData::Trail* trail;
    engine::Vec3 at;
  };
  // Each row ties a new child of the hero to one trail of the record; positions are local, so
  // HeadTrail sits 1.5 above his origin.
  for (const Place& p : {Place{"BootsTrail", &record.boots, {0, 0.1f, 0}}, Place{"PantsTrail", &record.pants, {0, 0.5f, 0}},
                         Place{"BodyTrail", &record.body, {0, 0.9f, 0}}, Place{"LeftTrail", &record.left, {-0.4f, 0.8f, 0}},
                         Place{"HeadTrail", &record.head, {0, 1.5f, 0}}}) {
    engine::GameObject& object = e.CreateObject(p.name, hero);
    object.transform.SetLocalPosition(p.at);
    engine::Trail& trail = object.AddComponent<engine::Trail>();
    trail.time = 0.3f;
    p.trail->effect = &trail;
    p.trail->Mirror();
  }
  // The worn pieces of the model, from the authored table.
  const HeroModelParts model = BuildHeroModel(e, *hero, HeroModel::Load(HeroModel::DefaultFile()));
  EquipData::Instance().parts = model.parts;
  // EquipItem picks children of these two by option number, so their child order must match that
  // numbering.
  record.ShieldChar = model.shield;
  record.HelmetChar = model.helmet;
}

}  // namespace game
