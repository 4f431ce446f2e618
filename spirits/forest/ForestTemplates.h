#pragma once
// The spirit forest's nine enemy templates (data/forest.tsv), laid out like
// every enemy template: the group root holds an empty twin (child 0), the
// enemy body (child 1: EnemyForest, agent, body, "Monster" collider, look,
// overhead canvas with its ForestHpBar and target button, the "MeleeAtk"
// attack area) and an empty raise effect (child 2).
#include "platform/runtime/engine.h"
#include "spirits/forest/ForestTable.h"

namespace game {

engine::GameObject& BuildForestTemplate(engine::Engine& engine, const ForestTemplateRow& row);

}  // namespace game
