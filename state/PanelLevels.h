#pragma once
// The back key's level and what it closes, shared by the panels of every
// subsystem.
//
// Every panel reports the level when it opens and closes: a full-screen panel
// sets kPanel, a popup over it kPopup, and their closes go back to kPanel or
// kNothing. The menu hub (items/hub/InventoryUI) reads the device's back key
// once a frame and acts on the level: at kNothing a second press soon after
// the first quits; at kPanel it runs every panel closer, leaves the camera's
// panel mode and sets kNothing; at kPopup it runs every popup closer, leaves
// panel mode and sets kPanel. No panel reads the key itself.
//
// A panel registers its closers once, from its subsystem's world part (the
// record is made anew at every world build, before the parts). A closer runs
// at every press of its level, also while its panel is shut: it closes only
// what is shown, and needs neither set the level nor leave panel mode.
//
// Panels opened by name (by the town's stations and the hub's row) register
// an opener here, so that whoever opens them need not see their library; a
// name nobody registered opens the stand-in that `standIn` shows.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The names panels are opened by.
namespace panels {
// The town's stations.
inline constexpr const char* kGoldShop = "RayShop";
inline constexpr const char* kGoldShop2 = "RayShop2";
inline constexpr const char* kSmithy = "RaySmith";
inline constexpr const char* kEssence = "RayMp";
inline constexpr const char* kJewelers = "ActiveGem";
inline constexpr const char* kDeathTokens = "Soul";
inline constexpr const char* kMine = "Mine";
inline constexpr const char* kArtifacts = "Character";
inline constexpr const char* kEggAltars = "ElementAltars";
inline constexpr const char* kSpiritShop = "ElementShop";
// The menu hub's row.
inline constexpr const char* kSpirits = "ElementInventoryActive";
inline constexpr const char* kCash = "ActiveCash";
inline constexpr const char* kMail = "MailOpen";
inline constexpr const char* kEvent = "EventActive";
inline constexpr const char* kCoupon = "CouponGo";
inline constexpr const char* kRecipe = "recipeOn";
inline constexpr const char* kRecipeMp = "recipeMpOn";
}  // namespace panels

class PanelLevels {
 public:
  static constexpr int kNothing = 0, kPanel = 1, kPopup = 2;

  // The level now; read and written by every panel.
  int back = kNothing;

  using Closer = std::function<void()>;
  // What the back key runs at kPanel (every panel) and at kPopup (every popup
  // over a panel), in the order they were added.
  void AddPanelCloser(Closer closer) { panelClosers_.push_back(std::move(closer)); }
  void AddPopupCloser(Closer closer) { popupClosers_.push_back(std::move(closer)); }
  void ClosePanels() const { Run(panelClosers_); }
  void ClosePopups() const { Run(popupClosers_); }

  // Lets the panel `name` open by name (replaces an earlier opener).
  void SetOpener(const std::string& name, std::function<void()> open) { openers_[name] = std::move(open); }
  bool HasOpener(std::string_view name) const { return openers_.find(name) != openers_.end(); }
  // Opens `name` through its opener, else its stand-in; false when neither
  // exists.
  bool Open(std::string_view name) const {
    auto opener = openers_.find(name);
    if (opener != openers_.end() && opener->second) {
      opener->second();
      return true;
    }
    if (!standIn) return false;
    standIn(name);
    return true;
  }
  // What a name without an opener shows (the town sets it).
  std::function<void(std::string_view)> standIn;

 private:
  static void Run(std::vector<Closer> closers) {
    // A copy: a closer that registers another leaves this round alone.
    for (const Closer& close : closers)
      if (close) close();
  }

  std::vector<Closer> panelClosers_, popupClosers_;
  std::map<std::string, std::function<void()>, std::less<>> openers_;
};

}  // namespace game
