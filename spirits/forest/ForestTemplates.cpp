/*
 * Assembles one enemy template from a table row: a group root, the body with its physics, agent
 * and EnemyForest, then the overhead canvas and the attack area as the body's children. The parts
 * are tied together by references set here, so each must exist before the line that points to it.
 * The run copies the whole group from its root.
 */
#include "spirits/forest/ForestTemplates.h"

#include "core/PhysicsLayers.h"
#include "enemies/EnemyAnimations.h"
#include "enemies/EnemyParts.h"
#include "hero/MeleeDmg.h"
#include "platform/render/look.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "spirits/forest/EnemyForest.h"
#include "spirits/forest/ForestHpBar.h"

namespace game {

engine::GameObject& BuildForestTemplate(engine::Engine& e, const ForestTemplateRow& row) {
  engine::GameObject& root = e.CreateTemplate(row.name + "Group");
  // Creation order sets the child indices under the root, so the twin comes before the body and
  // the raise effect last.
  e.CreateObject("Twin", &root).SetActive(false);
  engine::GameObject& body = e.CreateObject(row.name, &root);
  body.SetTag("Monster");
  body.SetLayer(layers::kEnemy);
  engine::Look& look = body.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Disc;
  look.color = {0.45f, 0.7f, 0.35f, 1};
  look.width = row.width;
  look.order = 5;
  engine::RigidBody& rb = body.AddComponent<engine::RigidBody>();
  rb.SetFreezeRotation(true);
  rb.SetDrag(6);
  // Half the row's width as the radius makes the collider match the drawn disc.
  body.AddComponent<engine::Collider>().SetSphere(row.width * 0.5f);
  body.AddComponent<engine::NavAgent>().speed = row.moveSpeed;
  body.AddComponent<engine::Animator>(EnemyAnimator());
  EnemyForest& enemy = body.AddComponent<EnemyForest>();
  // The same speed as the agent's: Move sets the agent's speed from this field after each lunge,
  // so a different value would change the walk from then on.
  enemy.moveSpeed = row.moveSpeed;
  enemy.attackCoolTime = row.attackCoolTime;
  enemy.damage = row.damage;

  engine::GameObject& canvas = e.CreateObject("EnemyCanvas", &body);
  canvas.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
  canvas.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {160, 40}, {});
  ForestHpBar& bar = canvas.AddComponent<ForestHpBar>();
  // Points at this template's own body; a copy needs the reference remapped to its own body, or
  // its bar would follow the template.
  bar.enemy = &body;
  bar.hpSlider = &OverheadSlider(e, "HpSlider", canvas, {150, 16}, {}, {0.85f, 0.15f, 0.15f, 1});
  TargetButton(e, canvas, enemy);
  enemy.enemyCanvasGo = &canvas;

  engine::GameObject& area = e.CreateObject("MeleeAtk", &body);
  area.SetTag("MeleeAtk");
  area.SetLayer(layers::kEnemyAttack);
  // Scales with the body to stay just ahead of it: at width 2 the edge is 1 from the centre and
  // the area sits at 1.2.
  area.transform.SetLocalPosition({0, 0, row.width * 0.6f});
  engine::Collider& volume = area.AddComponent<engine::Collider>();
  volume.SetSphere(0.8f);
  volume.SetTrigger(true);
  area.AddComponent<MeleeDmg>().dmg = row.damage;
  // Starts inactive, so the area deals no blow until it is switched on.
  area.SetActive(false);
  enemy.meleeAtkArea = &area;

  e.CreateObject("RaiseEffect", &root).SetActive(false);
  return root;
}

}  // namespace game
