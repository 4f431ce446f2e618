#pragma once
// The one door through which the town's stations open their panels. Each
// station asks for its panel by name; a panel whose subsystem registered an
// opener (in the state's PanelLevels, directly or through SetOpener here) is
// opened by it, any other shows a stand-in: a full-screen panel with the
// panel's name that the back key closes. Opening the stand-in enters the
// camera's panel mode (full-screen flag set, hero frozen) at back level 1;
// its close leaves it and frees the hero.
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"
#include "state/PanelLevels.h"

namespace game {

class HubPanels : public engine::Component {
 public:
  // Panel names the stations ask for.
  static constexpr const char* kGoldShop = panels::kGoldShop;
  static constexpr const char* kGoldShop2 = panels::kGoldShop2;
  static constexpr const char* kDeathTokens = panels::kDeathTokens;
  static constexpr const char* kMine = panels::kMine;
  static constexpr const char* kArtifacts = panels::kArtifacts;
  static constexpr const char* kJewelers = panels::kJewelers;
  static constexpr const char* kSmithy = panels::kSmithy;
  static constexpr const char* kEssence = panels::kEssence;
  static constexpr const char* kEggAltars = panels::kEggAltars;
  static constexpr const char* kSpiritShop = panels::kSpiritShop;

  // The scene's hub panels; null when the scene has none.
  static HubPanels* Current();

  // ---- scene references ----
  engine::Ref<engine::GameObject> standIn;
  engine::Ref<engine::Text> title;

  // ---- state ----
  // The name of the panel open now (stand-in or registered), empty when none.
  std::string open;

  // What the stand-in of `name` tells the player (the station's name and
  // that its panel is not open yet), in the language shown.
  void SetTitle(const std::string& name, std::string text);
  // Lets a subsystem open its own panel for `name` (replaces the stand-in).
  void SetOpener(const std::string& name, std::function<void()> opener);
  // Opens the panel `name`. The stations keep their own full-screen guards.
  void Open(std::string_view name);
  // Shows the stand-in for `name`.
  void OpenStandIn(std::string_view name);
  // Closes the stand-in: panel mode left, the hero free again, back level 0.
  void Close();
  // Whether the stand-in is up.
  bool StandInShown() const;

  void OnEnable() override;

 private:
  std::map<std::string, std::string, std::less<>> titles_;
};

}  // namespace game
