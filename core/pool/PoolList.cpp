#include "core/pool/PoolList.h"

#include <unordered_map>
#include <unordered_set>

#include "core/hud/DmgText.h"
#include "core/hud/EffectSet.h"
#include "core/pool/PoolerBasic.h"
#include "core/pool/PoolerForest.h"
#include "core/pool/PoolerTime.h"
#include "core/pool/TextPool.h"
#include "core/pool/TextPool2.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/particle_effect.h"

namespace game {

namespace {

// At most 1000 copies of a tag and 5000 in all are made at start; a copy
// lives at most 10 minutes; a number rises at most 100 units faster
// (data/README.md).
constexpr IntRange kCopies{.min = 0, .max = 1000};
constexpr int kAllCopies = 5000;
constexpr float kLongestLife = 600;
constexpr IntRange kRise{.min = -100, .max = 100};

void NoBody(engine::GameObject&, const DataTable::Row&) {}

// A hit, an explosion, a cast or a mark: a particle effect that plays while
// its copy is out of the pool (the window draws it).
void EffectBody(engine::GameObject& root, const DataTable::Row&) { root.AddComponent<engine::ParticleEffect>(); }

// A toast: a strip across the top of the notice area, one row high, with its
// rich-text label as first child (the area's width is the strip's, so the
// toasts stay clear of the HUD's button columns at the screen's sides).
void ToastBody(engine::GameObject& root, const DataTable::Row&) {
  engine::UiRect& strip = root.AddComponent<engine::UiRect>();
  strip.anchorMin = {0, 1};
  strip.anchorMax = {1, 1};
  strip.sizeDelta = {0, EffectSet::kToastSpacing};
  strip.anchoredPosition = {0, -EffectSet::kToastSpacing * 0.5f};
  // On a dark strip of its own, so that it reads over a panel's texts too.
  engine::Image& backing = root.AddComponent<engine::Image>();
  backing.color = {0.05f, 0.05f, 0.08f, 0.9f};
  backing.raycastTarget = false;
  engine::GameObject& label = root.engine().CreateObject("Text", &root);
  label.AddComponent<engine::UiRect>().Stretch();
  engine::Text& text = label.AddComponent<engine::Text>();
  text.fontSize = 40;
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

enum class Lifetime { None, Basic, Time, Forest, Text, Text2, Number };

// Puts the return component named in the row on the template's root.
void AddLifetime(const DataTable::Row& row, engine::GameObject& root) {
  switch (row.Enum<Lifetime>("lifetime", {{"PoolerBasic", Lifetime::Basic},
                                           {"PoolerTime", Lifetime::Time},
                                           {"PoolerForest", Lifetime::Forest},
                                           {"TextPool", Lifetime::Text},
                                           {"TextPool2", Lifetime::Text2},
                                           {"DmgText", Lifetime::Number},
                                           {"-", Lifetime::None}})) {
    case Lifetime::Basic:
      root.AddComponent<PoolerBasic>();
      break;
    case Lifetime::Time:
      root.AddComponent<PoolerTime>(row.Positive("value", kLongestLife));
      break;
    case Lifetime::Forest:
      root.AddComponent<PoolerForest>();
      break;
    case Lifetime::Text:
      root.AddComponent<TextPool>();
      break;
    case Lifetime::Text2:
      root.AddComponent<TextPool2>();
      break;
    case Lifetime::Number: {
      DmgText& number = root.AddComponent<DmgText>(row.Int("value", kRise));
      number.DmgTxt = root.GetComponentInChildren<engine::Text>(true);
      break;
    }
    case Lifetime::None:
      break;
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

DataProblems PoolList::CheckShipped() {
  DataProblems problems;
  // The templates are built as the world builds them, in an engine of their
  // own that goes with them.
  engine::Engine scratch;
  TryLoad(problems, [&] { Load(scratch, DefaultFile()); });
  return problems;
}

std::vector<Pool> PoolList::Build(engine::Engine& engine, const DataTable& table) {
  std::vector<Pool> pools;
  std::unordered_set<std::string> tags;
  int allCopies = 0;
  for (const DataTable::Row& row : table.rows()) {
    const std::string& tag = row.NonEmpty("tag");
    if (!tags.insert(tag).second) row.Fail("tag '" + tag + "' is listed twice");
    const int size = row.Int("size", kCopies);
    allCopies += size;
    if (allCopies > kAllCopies) row.Refuse("size", "makes more than 5000 copies in all");
    auto kind = Kinds().find(row.Text("template"));
    if (kind == Kinds().end()) row.Refuse("template", "is not a template kind");
    // A shot brings its own return component; a second one would send each
    // copy back twice.
    if (kind->second.returns == Return::Itself && !row.Unset("lifetime"))
      row.Fail("template '" + row.Text("template") + "' returns by itself: its lifetime must be '-'");
    engine::GameObject& prefab = engine.CreateTemplate(tag);
    kind->second.build(prefab, row);
    AddLifetime(row, prefab);
    pools.push_back(Pool{tag, &prefab, size});
  }
  return pools;
}

}  // namespace game
