#pragma once
// The HUD holder: the experience bar, refreshed from the player record every
// 0.5 s of game time, the references of the joystick, and the death screen:
// `EndGame` shows the death panel and pauses the game at the first death of
// a scene, and reloads the world at a later one.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/record/DataTable.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/slider.h"

namespace engine {
class Engine;
struct AudioClip;
}

namespace game {

class PlayerData;
class EffectSet;
class PlayerHpBar;

class UiController : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "UiController".
  static UiController& Instance();
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<engine::GameObject> JoyStickPanelGO;
  // The death panel and the death sound.
  engine::Ref<engine::GameObject> EndGameGO;
  const engine::AudioClip* GameoverClip = nullptr;
  engine::Ref<engine::Slider> PlayerExpBar;

  engine::Ref<PlayerData> playerData;

  engine::Routine Sometimes();

  // Called once per death by the player record's death check: the death
  // sound, then the death routine.
  void EndGame();
  engine::Routine GameOverRoutine();

  // The HUD built from its authored layout (data/hud.tsv): the screen canvas
  // with this controller, the notice service and the currency texts, and the
  // hero's overhead canvas with its bars.
  struct Hud {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* overhead = nullptr;
    UiController* controller = nullptr;
    EffectSet* notices = nullptr;
    PlayerHpBar* bars = nullptr;
    // Every object of the layout by its row name ("goldTxt", "gemTxt", ...).
    std::unordered_map<std::string, engine::GameObject*> objects;
    engine::GameObject* Find(const std::string& name) const;
    // Links the record's HUD texts to the Text rows of the same names.
    void LinkRecord(PlayerData& record) const;
  };
  // One row of the layout, read and checked.
  struct HudWidget {
    enum class Kind { Canvas, WorldCanvas, Rect, Text, Label, Image, Slider };
    std::string name;
    std::string parent;  // empty for a root
    Kind kind = Kind::Rect;
    std::optional<engine::Vec2> anchorMin, anchorMax, pivot, size, position;  // unset: the default
    float fontSize = 0;                                                      // Text, Label
    std::string textId;                                                      // Label: its row of texts.tsv
    engine::Color colour = engine::Color::White();                          // Image, Slider
    int line = 0;
  };
  struct HudLayout {
    std::string file;
    int lastLine = 1;
    std::vector<HudWidget> widgets;
  };
  // Reads and checks the layout without building it: throws DataTableError
  // naming the file and line of a bad row, or the last line when a row the
  // HUD needs is missing.
  static HudLayout ReadHud(const DataTable& table);
  static std::filesystem::path HudFile();
  // The boot's load-and-check: data/hud.tsv of the data folder, read afresh.
  static DataProblems CheckShippedHud();
  // Reads, checks and builds; throws as ReadHud does.
  static Hud BuildHud(engine::Engine& engine, const DataTable& table);
  static Hud BuildHud(engine::Engine& engine, const HudLayout& layout);
  // An empty `file`: the layout of the data folder.
  static Hud LoadHud(engine::Engine& engine, const std::filesystem::path& file = {});

  void Start() override;

 private:
  engine::WaitSeconds Delay50{0.5f};
};

}  // namespace game
