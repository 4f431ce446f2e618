#include "core/pool/PoolList.h"

#include <unordered_map>
#include <unordered_set>

#include "core/hud/DmgText.h"
#include "core/pool/PoolerBasic.h"
#include "core/pool/PoolerForest.h"
#include "core/pool/PoolerTime.h"
#include "core/pool/TextPool.h"
#include "core/pool/TextPool2.h"
#include "army/shots/ArmyShotTemplates.h"
#include "campaign/pickups/PickupTemplates.h"
#include "enemies/shots/EnemyShotTemplates.h"
#include "hero/projectiles/ShotTemplates.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/particle_effect.h"

namespace game {

namespace {

void NoBody(engine::GameObject&, const DataTable::Row&) {}

// A hit, an explosion, a cast or a mark: a particle effect that plays while
// its copy is out of the pool (the window draws it).
void EffectBody(engine::GameObject& root, const DataTable::Row&) { root.AddComponent<engine::ParticleEffect>(); }

// A toast: a strip at the top of the notice area with its rich-text label as
// first child.
void ToastBody(engine::GameObject& root, const DataTable::Row&) {
  root.AddComponent<engine::UiRect>().Place({0.5f, 1.0f}, {1000, 110}, {0, -55});
  engine::GameObject& label = root.engine().CreateObject("Text", &root);
  label.AddComponent<engine::UiRect>().Stretch();
  engine::Text& text = label.AddComponent<engine::Text>();
  text.fontSize = 44;
  text.raycastTarget = false;
}

// A floating number: a small world-space canvas over the hit point that is
// its own text, so switching it on and off touches no children.
void NumberBody(engine::GameObject& root, bool critical) {
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::CanvasMode::WorldSpace;
  canvas.sortOrder = critical ? 11 : 10;
  root.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {320, 90});
  engine::Text& text = root.AddComponent<engine::Text>();
  text.fontSize = critical ? 64 : 44;
  text.color = critical ? engine::Color{1.0f, 0.35f, 0.1f, 1.0f} : engine::Color::White();
  text.raycastTarget = false;
}

std::unordered_map<std::string, PoolList::Builder>& Builders() {
  static std::unordered_map<std::string, PoolList::Builder> builders = {
      {"Toast", ToastBody},
      {"Number", [](engine::GameObject& root, const DataTable::Row&) { NumberBody(root, false); }},
      {"CriticalNumber", [](engine::GameObject& root, const DataTable::Row&) { NumberBody(root, true); }},
      {"Effect", EffectBody},
      {"Marker", EffectBody},
      {"Shot", NoBody},
      {"Drop", NoBody},
  };
  // The shot families register their templates by component name.
  static const bool withShots = [] {
    for (const auto& [kind, build] : HeroShotTemplates()) builders[kind] = build;
    for (const auto& [kind, build] : ArmyShotTemplates()) builders[kind] = build;
    for (const auto& [kind, build] : PickupTemplates()) builders[kind] = build;
    for (const auto& [kind, build] : EnemyShotTemplates()) builders[kind] = build;
    return true;
  }();
  (void)withShots;
  return builders;
}

bool IsShotKind(const std::string& kind) {
  for (const auto& entry : HeroShotTemplates()) {
    if (entry.first == kind) return true;
  }
  for (const auto& entry : ArmyShotTemplates()) {
    if (entry.first == kind) return true;
  }
  for (const auto& entry : PickupTemplates()) {
    if (entry.first == kind) return true;
  }
  for (const auto& entry : EnemyShotTemplates()) {
    if (entry.first == kind) return true;
  }
  return false;
}

float Seconds(const DataTable& table, const DataTable::Row& row) {
  float value = 0;
  if (!engine::Format::TryParseFloat(row.Text("value"), value, engine::Culture::Invariant()) || !(value > 0))
    table.Fail(row.line(), "value must be a positive number of seconds, found '" + row.Text("value") + "'");
  return value;
}

// Puts the return component named in the row on the template's root.
void AddLifetime(const DataTable& table, const DataTable::Row& row, engine::GameObject& root) {
  const std::string& lifetime = row.Text("lifetime");
  if (lifetime == "PoolerBasic") {
    root.AddComponent<PoolerBasic>();
  } else if (lifetime == "PoolerTime") {
    root.AddComponent<PoolerTime>(Seconds(table, row));
  } else if (lifetime == "PoolerForest") {
    root.AddComponent<PoolerForest>();
  } else if (lifetime == "TextPool") {
    root.AddComponent<TextPool>();
  } else if (lifetime == "TextPool2") {
    root.AddComponent<TextPool2>();
  } else if (lifetime == "DmgText") {
    DmgText& number = root.AddComponent<DmgText>(row.Int("value"));
    number.DmgTxt = root.GetComponentInChildren<engine::Text>(true);
  } else if (lifetime != "-") {
    table.Fail(row.line(), "unknown lifetime '" + lifetime + "'");
  }
}

}  // namespace

void PoolList::RegisterTemplate(const std::string& kind, Builder builder) { Builders()[kind] = std::move(builder); }

bool PoolList::HasTemplate(const std::string& kind) { return Builders().count(kind) > 0; }

std::filesystem::path PoolList::DefaultFile() { return DataDir() / "pools.tsv"; }

std::vector<Pool> PoolList::Load(engine::Engine& engine, const std::filesystem::path& file) {
  return Build(engine, DataTable::Load(file));
}

std::vector<Pool> PoolList::Build(engine::Engine& engine, const DataTable& table) {
  std::vector<Pool> pools;
  std::unordered_set<std::string> tags;
  for (const DataTable::Row& row : table.rows()) {
    const std::string& tag = row.Text("tag");
    if (tag.empty()) table.Fail(row.line(), "empty tag");
    if (!tags.insert(tag).second) table.Fail(row.line(), "tag '" + tag + "' is listed twice");
    const int size = row.Int("size");
    if (size < 0) table.Fail(row.line(), "size must not be negative");
    auto builder = Builders().find(row.Text("template"));
    if (builder == Builders().end()) table.Fail(row.line(), "unknown template '" + row.Text("template") + "'");
    // A shot brings its own return component; a second one would send each
    // copy back twice.
    if (IsShotKind(row.Text("template")) && row.Text("lifetime") != "-")
      table.Fail(row.line(), "template '" + row.Text("template") + "' returns by itself: its lifetime must be '-'");
    engine::GameObject& prefab = engine.CreateTemplate(tag);
    builder->second(prefab, row);
    AddLifetime(table, row, prefab);
    pools.push_back(Pool{tag, &prefab, size});
  }
  return pools;
}

}  // namespace game
