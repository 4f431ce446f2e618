#pragma once
// The story scripts' part of the game world: the story overlay on the HUD,
// the objects of the opening in the town (data/opening.tsv), the director's
// line arrays from data/story.tsv, its clips, and every story scene
// registered by name with StoryScripts ("Tutorial0" ... "TutorialBoss3").
#include <filesystem>
#include <string>
#include <vector>

#include "core/record/DataTable.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace game {

class TutorialMgr;

// Registers the opening, the area stories and the boss stories.
void RegisterStoryScenes();

// The opening's objects as data/opening.tsv places them: one row per object
// with the director field it fills (`field`, and `index` for the lists).
struct OpeningPiece {
  std::string field;
  int index = 0;
  engine::Vec3 at;
  std::string shape;  // disc, box or ring
  engine::Color color;
  float width = 1;
  float depth = 1;
  int line = 0;
};

class OpeningLayout {
 public:
  // Lights the opening puts out one by one, and markers it shows at its end.
  static constexpr size_t kMinLights = 10;
  static constexpr size_t kMinStartAlarms = 2;

  // Throws DataTableError naming file:line: unknown field or shape, a single
  // field given twice, lists not numbered 0, 1, ..., too few lights or
  // start markers, a field missing.
  static OpeningLayout Parse(const DataTable& table);
  static OpeningLayout Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
  static const OpeningLayout& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();

  const std::vector<OpeningPiece>& pieces() const { return pieces_; }

 private:
  std::vector<OpeningPiece> pieces_;
};

// The overlay's pieces and the opening's objects, set on the director.
void BuildStoryOverlay(engine::Engine& engine, engine::GameObject& hud, TutorialMgr& director);
void BuildOpeningObjects(engine::Engine& engine, TutorialMgr& director, const OpeningLayout& layout);

// The part of the world scene.
void BuildStoryScenesPart(engine::Engine& engine);

}  // namespace game
