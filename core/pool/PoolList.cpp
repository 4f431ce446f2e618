#include "core/pool/PoolList.h"

#include <unordered_map>
#include <unordered_set>

#include "core/hud/DmgText.h"
#include "core/pool/PoolerBasic.h"
#include "core/pool/PoolerForest.h"
#include "core/pool/PoolerTime.h"
#include "core/pool/TextPool.h"
#include "core/pool/TextPool2.h"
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

struct Kind {
  PoolList::Builder build;
  PoolList::Return returns = PoolList::Return::ByTable;
};

std::unordered_map<std::string, Kind>& Kinds() {
  static std::unordered_map<std::string, Kind> kinds = {
      {"Toast", {ToastBody}},
      {"Number", {[](engine::GameObject& root, const DataTable::Row&) { NumberBody(root, false); }}},
      {"CriticalNumber", {[](engine::GameObject& root, const DataTable::Row&) { NumberBody(root, true); }}},
      {"Effect", {EffectBody}},
      {"Marker", {EffectBody}},
      {"Shot", {NoBody}},
      {"Drop", {NoBody}},
  };
  return kinds;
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

void PoolList::RegisterTemplate(const std::string& kind, Builder builder, Return returns) {
  Kinds()[kind] = Kind{std::move(builder), returns};
}

bool PoolList::HasTemplate(const std::string& kind) { return Kinds().count(kind) > 0; }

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
    auto kind = Kinds().find(row.Text("template"));
    if (kind == Kinds().end()) table.Fail(row.line(), "unknown template '" + row.Text("template") + "'");
    // A shot brings its own return component; a second one would send each
    // copy back twice.
    if (kind->second.returns == Return::Itself && row.Text("lifetime") != "-")
      table.Fail(row.line(), "template '" + row.Text("template") + "' returns by itself: its lifetime must be '-'");
    engine::GameObject& prefab = engine.CreateTemplate(tag);
    kind->second.build(prefab, row);
    AddLifetime(table, row, prefab);
    pools.push_back(Pool{tag, &prefab, size});
  }
  return pools;
}

}  // namespace game
