/*
 * Turns a table of rectangles into scene objects. Load parses and checks the rows, Shipped keeps
 * one parsed copy for the life of the program, and Build walks the rows of a single place, making
 * a child object for each floor or wall. A start row makes no object: its min corner is the start
 * point.
 */
#include "campaign/Places.h"

#include "core/record/DataTable.h"
#include "platform/render/look.h"
#include "platform/world/collider.h"
#include "platform/world/navigation_world.h"

namespace game {

namespace {
// A place lies within 1000 units of the world's origin (data/README.md).
constexpr IntRange kWorld{.min = -1000, .max = 1000};
}  // namespace

std::filesystem::path Places::DefaultFile() { return DataDir() / "places.tsv"; }

std::vector<PlaceRect> Places::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  std::vector<PlaceRect> rects;
  for (const DataTable::Row& row : table.rows()) {
    PlaceRect r;
    r.place = row.Text("place");
    r.kind = row.OneOf("kind", {"floor", "wall", "start"});
    r.name = row.Text("name");
    r.minX = static_cast<float>(row.Int("minX", kWorld));
    r.minZ = static_cast<float>(row.Int("minZ", kWorld));
    r.maxX = static_cast<float>(row.Int("maxX", kWorld));
    r.maxZ = static_cast<float>(row.Int("maxZ", kWorld));
    r.color = row.Colour("color");
    // Start rows are exempt because just their min corner is used. A wall from x 3 to x 3 would
    // have no width and is refused.
    if (r.kind != "start" && (r.maxX <= r.minX || r.maxZ <= r.minZ)) row.Fail("a floor or wall needs min below max");
    rects.push_back(std::move(r));
  }
  return rects;
}

DataProblems Places::CheckShipped() {
  DataProblems problems;
  // The rows are thrown away, as only the outcome of loading counts. Load is called directly, so
  // the copy held by Shipped is neither used nor filled.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

engine::Vec3 Places::Build(engine::Engine& engine, const std::vector<PlaceRect>& rects, const std::string& place) {
  engine::GameObject& root = engine.CreateObject(place);
  engine::Vec3 start{};
  // Without a current navigation world the floors are still drawn, but no mesh floor is added.
  engine::NavigationWorld* nav = engine::NavigationWorld::Current();
  for (const PlaceRect& r : rects) {
    if (r.place != place) continue;
    if (r.kind == "start") {
      start = {r.minX, 0, r.minZ};
      continue;
    }
    engine::GameObject& o = engine.CreateObject(r.name, &root);
    // The object sits at the middle of its rectangle: x from -14 to 14 gives centre 0 and width
    // 28.
    o.transform.SetPosition({(r.minX + r.maxX) * 0.5f, 0, (r.minZ + r.maxZ) * 0.5f});
    engine::Look& look = o.AddComponent<engine::Look>();
    look.shape = engine::Look::Shape::Box;
    look.color = r.color;
    look.width = r.maxX - r.minX;
    look.depth = r.maxZ - r.minZ;
    if (r.kind == "floor") {
      look.order = 0;
      if (nav) nav->AddFloorRect(r.minX, r.minZ, r.maxX, r.maxZ);
    } else {
      look.order = 1;
      o.SetTag("Wall");
      o.AddComponent<engine::Collider>().SetBox({r.maxX - r.minX, 2, r.maxZ - r.minZ});
    }
  }
  return start;
}

const std::vector<PlaceRect>& Places::Shipped() {
  // If Load throws, the static stays uninitialised and the next call reads the file again.
  static const std::vector<PlaceRect> rects = Load(DefaultFile());
  return rects;
}

engine::Vec3 Places::StartOf(const std::string& place) {
  for (const PlaceRect& r : Shipped()) {
    if (r.place == place && r.kind == "start") return {r.minX, 0, r.minZ};
  }
  return {};
}

void BuildTownPart(engine::Engine& engine) { Places::Build(engine, Places::Shipped(), "Town"); }

}  // namespace game
