#pragma once
// The version check: once at start (and again on its control) the store web
// page is fetched and the version it shows is compared with the app's; when
// they differ the update popup is put up. A failed or slow fetch, or a page
// that shows no version, only logs a warning: the game goes on as it is.
//
// The page comes from outside. Only a short, bounded piece of it is read and
// compared as text; nothing from it is opened or run. The popup's button
// opens the store address from the settings, never one from the page.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The version shown on a store page: after the first "softwareVersion", the
// first '>' within 30 characters, then the text up to the next '<', trimmed.
// Nothing when the marker or the '>' is missing, when no '<' follows within
// kMaxStoreVersionChars, or when the text is empty.
inline constexpr std::string_view kStoreVersionMarker = "softwareVersion";
inline constexpr size_t kStoreVersionWindow = 30;
inline constexpr size_t kMaxStoreVersionChars = 64;
std::optional<std::string> StoreVersionFromPage(std::string_view page);

class VersionMgr : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // The store web page; filled from the "store.url" setting when it is left
  // empty.
  std::string url;
  engine::Ref<engine::Text> _textVersion;            // shows the app's version
  engine::Ref<engine::GameObject> _transformPopup;   // parent of the update popup
  engine::Ref<engine::GameObject> popupTemplate;     // the update popup (authored)
  bool isTestMode = false;
  bool isSamePlayStoreVersion = false;
  // The whole fetch, connection included, gives up after this many seconds.
  double fetchTimeoutSeconds = 10;

  // The popup made by the last mismatch, while it is open.
  engine::Ref<engine::GameObject> popup;

  // Runs the check again.
  void Call_PlayStoreVersionCheck();

  void OnCreate() override;
  void Start() override;
  void OnCopied(const engine::CopyMap& map) override;

 private:
  engine::Routine PlayStoreVersionCheck();
};

// The component on the root of the update popup: its update button opens the
// store page, its close button takes the popup away.
class UpdatePopup : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> updateButton;
  engine::Ref<engine::Text> updateLabel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> closeLabel;

  // Opens the store page of the "store.url" setting.
  void OpenStore();
  // Destroys the popup.
  void Close();

  // A plain popup template: a dimmed backdrop, a panel with the message and
  // the two buttons.
  static engine::GameObject& BuildTemplate(engine::Engine& engine);

  void OnCreate() override;
  void OnCopied(const engine::CopyMap& map) override;
};

}  // namespace game
