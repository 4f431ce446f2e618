/*
 * Runs the summoner's life from spawn to death, and builds the template it is copied from. Hits do
 * not kill directly: DamageSet and OnTriggerEnter pass damage to the SummonHpBar, and the
 * UpdateExc watch calls Die once that bar is empty. The bar also empties itself after its last
 * wave, so a summoner left alone dies through the same path. SpawnSummoner records on the room
 * which monster to call, and the bar reads it there for each wave.
 */
#include "enemies/summoner/EnemySummon.h"

#include <algorithm>

#include "state/GameState.h"
#include "core/PhysicsLayers.h"
#include "core/hud/PlayerHpBar.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyRoom.h"
#include "enemies/EnemySpawn.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/summoner/SummonHpBar.h"
#include "enemies/units/UnitTable.h"
#include "hero/MeleeDmg.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/collider.h"
#include "state/ArtifactEffects.h"

namespace game {

void EnemySummon::Methods(engine::MethodTable& t) {
  t.Method("Select", &EnemySummon::Select);
  t.Method("DamageSet", &EnemySummon::DamageSet);
  t.Method("Freeze", &EnemySummon::Freeze);
  t.Method("playerDiaOff", &EnemySummon::playerDiaOff);
  t.Routine("UpdateExc", &EnemySummon::UpdateExc);
}

// With level 10, area 5, hard 2 and exp 9 this gives 2 x 10 / 10 = 2; at level 5 the same kill
// gives 2 x 9 + 2 = 20.
float EnemySummon::Experience(float playerLv, int stage, int hard, int exp) {
  if (playerLv > static_cast<float>(stage)) {
    return static_cast<float>(hard) * static_cast<float>(exp + 1) / playerLv;
  }
  return static_cast<float>(2 * exp + 2);
}

// Stage 10 with 5 artifact levels gives 40 + 2 + 0.5 = 42.5, which beats the draws 0 to 42, a 43
// in 100 chance.
float EnemySummon::FieldItemThreshold(int stage, int artifactLevels) {
  return 40 + 0.2f * static_cast<float>(stage) + 0.1f * static_cast<float>(artifactLevels);
}

void EnemySummon::Start() {
  playerTargeting = &PlayerTargeting::Instance();
  playerData = &PlayerData::Instance();
  playerCanvas = &PlayerHpBar::Instance().gameObject();
  StartRoutine(engine::Name("UpdateExc"), 1);
}

SummonHpBar* EnemySummon::Bar() const {
  engine::GameObject* canvas = enemyCanvasGo.get();
  return canvas ? canvas->GetComponent<SummonHpBar>() : nullptr;
}

void EnemySummon::Select() { SelectAsTarget(transform(), Root(), true); }

void EnemySummon::DamageSet(DamageSetArgs args) {
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + engine::Vec3{0, 1, 0});
  if (SummonHpBar* bar = Bar()) bar->Dmg(args.amount, args.textStyle);
}

void EnemySummon::OnTriggerEnter(engine::Collider& other) {
  // A dead body may still be touched before its removal, so it takes no further blows.
  if (dead || !other.CompareTag("PlayerMeelee")) return;
  ObjectPooler::SpawnFromPool("Hit", transform().position() + engine::Vec3{0, 1, 0});
  const MeleeDmg* blow = other.GetComponent<MeleeDmg>();
  // A collider without a MeleeDmg still shows the hit and tells its parent "MeleeOff", but deals
  // 0.
  potatodmg = blow ? blow->dmg : 0;
  if (engine::GameObject* attacker = other.gameObject().parent()) attacker->SendMessage("MeleeOff");
  if (SummonHpBar* bar = Bar()) bar->Dmg(potatodmg, static_cast<float>(DamageTextStyle::Hero));
}

void EnemySummon::playerDiaOff() {
  if (engine::GameObject* canvas = playerCanvas.get()) {
    if (engine::GameObject* line = EnemyTemplate::Child(*canvas, 0, "speech line")) line->SetActive(false);
  }
}

engine::Routine EnemySummon::UpdateExc() {
  while (true) {
    if (!dead) {
      // Zero hit points count as death only once the bar reports ready.
      if (SummonHpBar* bar = Bar(); bar && bar->ready() && bar->currentHp <= 0) Die();
    }
    co_await Delay50;
  }
}

// Takes the body out of targeting and collision first, then pays healing, experience and drops,
// and removes the root last. Setting dead keeps the watch from paying twice if it ticks again
// before the object is gone.
void EnemySummon::Die() {
  engine::GameObject& body = gameObject();
  body.SetTag("Untagged");
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  targeting.RemoveMonster(Root());
  // Clears the chosen index, since removing an entry from the list can leave it pointing at
  // another monster or past the end.
  targeting.idxAtk = -1;
  body.SetLayer(layers::kCorpse);
  LeaveNothingSolid(body);
  dead = true;
  engine::ShowIfAlive(atkBtn, false);
  const engine::Vec3 here = transform().position();
  ObjectPooler::SpawnFromPool("dyingEff", here + engine::Vec3{0, 1, 0});

  PlayerData& player = PlayerData::Instance();
  if (player.skill2 == 3) {
    // Heals level2 percent of maximum health, capped at the maximum: level2 = 5 with maxHp 200
    // restores 10.
    player.currentHp = std::min(player.currentHp + player.level2 * 0.01f * player.maxHp, player.maxHp);
  }
  const LabyrinthRecord& records = State().labyrinth;
  player.PlayerExpCalc(Experience(player.PlayerLv, records.GoingStage, player.hard, records.exp));

  // The three drops are rolled independently, so one death can give all or none. Hit points fall
  // on 0 to 19 (20 in 100) and coins on 0 to 9 (10 in 100), each on its own side of the body.
  if (engine::Random::RangeInclusive(0, 99) < 20) ObjectPooler::SpawnFromPool("HpUp", {here.x, 0.5f, here.z + 1});
  if (engine::Random::RangeInclusive(0, 99) <= 9) ObjectPooler::SpawnFromPool("CoinUp", {here.x, 0.5f, here.z - 1});
  const int levels = ArtifactLevels(ArtifactEffect::kItemDrop);
  if (FieldItemThreshold(records.GoingStage, levels) > static_cast<float>(engine::Random::RangeInclusive(0, 99))) {
    ObjectPooler::SpawnFromPool("FieldItem", {here.x + 1, 0.5f, here.z});
  }
  playerDiaOff();
  // Destroys the root rather than the body, so the overhead canvas and Gen go with it.
  if (engine::GameObject* root = Root()) engine::Engine::Current().Destroy(root);
}

// Points the copy's references at its own canvas and button; without this they would still name
// the template's.
void EnemySummon::OnCopied(const engine::CopyMap& map) {
  map.Remap(enemyCanvasGo);
  map.Remap(atkBtn);
}

namespace {

using engine::GameObject;

GameObject& BuildSummoner(engine::Engine& e) {
  GameObject& root = e.CreateTemplate("Summoner");
  GameObject& body = StandingBody(e, root, "EnemySummon", {0.3f, 0.8f, 0.75f, 1}, 1.8f);
  EnemySummon& summoner = body.AddComponent<EnemySummon>();

  // The canvas must stay a direct child of the root, because SummonHpBar climbs a fixed number of
  // parents to find the monster group and the room.
  GameObject& canvas = e.CreateObject("SummonCanvas", &root);
  canvas.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
  canvas.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {160, 40}, {});
  SummonHpBar& bar = canvas.AddComponent<SummonHpBar>();
  bar.enemy = &body;
  bar.hpSlider = &OverheadSlider(e, "HpSlider", canvas, {150, 14}, {0, 8}, {0.85f, 0.15f, 0.15f, 1});
  bar.timeSlider = &OverheadSlider(e, "TimeSlider", canvas, {150, 14}, {0, -8}, {0.3f, 0.6f, 1.0f, 1});
  summoner.enemyCanvasGo = &canvas;
  summoner.atkBtn = &TargetButton(e, canvas, summoner);

  GameObject& gen = e.CreateObject("Gen", &root);
  gen.transform.SetLocalPosition({0, 0, -2});
  bar.gen = &gen;
  return root;
}

}  // namespace

GameObject& SummonerTemplate(engine::Engine& e) {
  static engine::Ref<GameObject> cached;
  GameObject* root = cached.get();
  // Rebuilds when the cached root is gone, about to be destroyed or owned by another engine, so a
  // new scene never copies a stale template.
  if (root == nullptr || root->destroyPending() || &root->engine() != &e) {
    root = &BuildSummoner(e);
    cached = root;
  }
  return *root;
}

GameObject* SpawnSummoner(GameObject& room, engine::Vec3 position, int summonee) {
  GameObject* group = EnemyTemplate::Child(room, EnemyRoom::kMonsterChild, "monster group");
  if (group == nullptr) return nullptr;
  engine::Engine& e = room.engine();
  if (EnemyRoom* condition = room.GetComponent<EnemyRoom>()) {
    // The kind is stored once per room, so a later summoner in the same room changes what the
    // earlier ones call.
    condition->summonee = &EnemyTemplates::Get(e, UnitTable::Of(summonee).enemyClass, summonee);
  } else {
    // Only logged: the summoner is still created, but its waves bring no monsters.
    engine::log::Error(room.name() + ": a summoner needs its room's RoomCondition to know what it calls");
  }
  GameObject& prototype = SummonerTemplate(e);
  engine::Engine::Batch batch(e);
  GameObject& root = e.Instantiate(prototype, position, engine::Quat::Identity(), group);
  // Handed back switched off; its waves start only after the caller wakes it.
  root.SetActive(false);
  return &root;
}

}  // namespace game
