#pragma once
// The one door through which the town's stations open their panels. Each
// station asks for its panel by name; a panel whose subsystem registered an
// opener is opened by it, any other shows a stand-in: a full-screen panel
// with the panel's name that the back key closes. Opening enters the
// camera's panel mode (full-screen flag set, hero frozen); the stand-in's
// close leaves it and frees the hero.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class HubPanels : public engine::Component {
 public:
  // Panel names the stations ask for.
  static constexpr const char* kGoldShop = "RayShop";
  static constexpr const char* kGoldShop2 = "RayShop2";
  static constexpr const char* kDeathTokens = "Soul";
  static constexpr const char* kMine = "Mine";
  static constexpr const char* kArtifacts = "Character";
  static constexpr const char* kJewelers = "ActiveGem";
  static constexpr const char* kSmithy = "RaySmith";
  static constexpr const char* kEssence = "RayMp";

  // The scene's hub panels; null when the scene has none.
  static HubPanels* Current();

  // ---- scene references ----
  engine::Ref<engine::GameObject> standIn;
  engine::Ref<engine::Text> title;

  // ---- state ----
  // The name of the panel open now (stand-in or registered), empty when none.
  std::string open;

  // Lets a subsystem open its own panel for `name` (replaces the stand-in).
  void SetOpener(const std::string& name, std::function<void()> opener);
  // Opens the panel `name`. The stations keep their own full-screen guards.
  void Open(std::string_view name);
  // Closes the stand-in: panel mode left, the hero free again.
  void Close();

  void OnEnable() override;
  void Update() override;

 private:
  std::map<std::string, std::function<void()>, std::less<>> openers_;
};

}  // namespace game
