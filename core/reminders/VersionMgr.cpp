/*
 * Fetches the store page in a routine, cuts a version out of its text and creates the update popup
 * when that text differs from the app's version. The fetch callback and the routine share one
 * optional slot: the callback fills it, and the routine waits until it holds a response. The popup
 * is a separate component that fills in its own texts and buttons when created, so the check needs
 * only a template and a parent for it.
 */
#include "core/reminders/VersionMgr.h"

#include <memory>

#include "core/GameSettings.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {
namespace {

// A fixed ASCII set, independent of the locale and defined for every char value, negative ones
// included, which matters for bytes of a fetched page.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Returns a view into the caller's characters, so the result lives only as long as they do.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> StoreVersionFromPage(std::string_view page) {
  size_t marker = page.find(kStoreVersionMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  // The window starts at the marker itself, whose 15 characters use up half of it: the '>' has to
  // sit at offset 15 to 29.
  std::string_view window = page.substr(marker, kStoreVersionWindow);
  size_t close = window.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  // The version runs from just after the '>' to the next tag.
  std::string_view rest = page.substr(marker + close + 1, kMaxStoreVersionChars + 1);
  // The piece searched is one character longer than the limit, so a text of exactly 64 characters
  // still has its '<' in reach at index 64, while one of 65 is refused. The length is measured
  // before trimming, so surrounding blanks count.
  size_t open = rest.find('<');
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view version = Trim(rest.substr(0, open));
  if (version.empty()) return std::nullopt;
  // Copied into a string because the view points into the page, which the caller may drop.
  return std::string(version);
}

// ---- VersionMgr ----

void VersionMgr::Methods(engine::MethodTable& t) {
  t.Method("Call_PlayStoreVersionCheck", &VersionMgr::Call_PlayStoreVersionCheck);
}

void VersionMgr::OnCreate() {
  if (url.empty()) url = engine::Services::Get().settings->GetString(kStoreUrl);
}

void VersionMgr::Start() {
  // Test mode holds back only this automatic check; the version label is still filled, and
  // Call_PlayStoreVersionCheck still works.
  if (!isTestMode) StartRoutine(PlayStoreVersionCheck());
  if (engine::Text* text = _textVersion.get()) text->SetText(engine::Services::Get().device->AppVersion());
}

void VersionMgr::Call_PlayStoreVersionCheck() { StartRoutine(PlayStoreVersionCheck()); }

engine::Routine VersionMgr::PlayStoreVersionCheck() {
  // The answer arrives on the frame thread; the shared slot keeps it safe to
  // deliver even when this component is gone by then.
  auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
  engine::Services::Get().http->Get(url, fetchTimeoutSeconds, engine::HttpClient::kDefaultMaxBytes,
                                    [answer](const engine::HttpResponse& response) { *answer = response; });
  // The wait holds a plain pointer: `answer` keeps the slot alive meanwhile.
  const std::optional<engine::HttpResponse>* slot = answer.get();
  // The slot being filled means only that an answer came. A failed fetch has to fill it too, with
  // ok false, or the routine would wait on.
  co_await engine::WaitUntil([slot] { return slot->has_value(); });

  // The first star reaches the shared optional, the second the response in it. The reference stays
  // valid because `answer` lives in the routine until it ends.
  const engine::HttpResponse& response = **slot;
  if (!response.ok) {
    engine::log::Warning("Version check: the store page could not be fetched: " + response.error);
    co_return;
  }
  const std::string& appVersion = engine::Services::Get().device->AppVersion();
  std::optional<std::string> storeVersion = StoreVersionFromPage(response.body);
  if (!storeVersion) {
    engine::log::Warning("Version check: the store page shows no version; app version " + appVersion);
    co_return;
  }
  // Plain text equality with no ordering of versions: "1.2" and "1.2.0" count as different, and so
  // does a store version lower than the app's.
  if (*storeVersion == appVersion) {
    isSamePlayStoreVersion = true;
    engine::log::Warning("Version check: same version " + *storeVersion + " (app " + appVersion + ")");
    co_return;
  }
  engine::log::Warning("Version check: store version " + *storeVersion + " differs from app " + appVersion);
  // Without a template the mismatch is only logged.
  if (engine::GameObject* original = popupTemplate.get()) {
    popup = &engine().Instantiate(*original, _transformPopup.get());
    engine::Journal::Write("panel", "update popup");
  }
}

void VersionMgr::OnCopied(const engine::CopyMap& map) {
  map.Remap(_textVersion);
  map.Remap(_transformPopup);
}

// ---- UpdatePopup ----

void UpdatePopup::Methods(engine::MethodTable& t) {
  t.Method("OpenStore", &UpdatePopup::OpenStore);
  t.Method("Close", &UpdatePopup::Close);
}

void UpdatePopup::OpenStore() {
  engine::Services& services = engine::Services::Get();
  // The address is read from the settings again, so a `url` set on VersionMgr changes the page
  // that is checked but not the one opened here.
  services.links->OpenUrl(services.settings->GetString(kStoreUrl));
}

void UpdatePopup::Close() { engine().Destroy(&gameObject()); }

void UpdatePopup::OnCreate() {
  // Only looks for player data and does not create it. Without it, or with any language value but
  // 1, the texts are Korean.
  const PlayerData* player = engine::FindExisting<PlayerData>();
  const bool english = player != nullptr && player->language == 1;
  auto pick = [english](const TextPair& text) -> const std::string& { return english ? text.en : text.ko; };
  if (engine::Text* text = message.get()) text->SetText(pick("version.message"_text));
  if (engine::Text* text = updateLabel.get()) text->SetText(pick("version.update"_text));
  if (engine::Text* text = closeLabel.get()) text->SetText(pick("version.close"_text));
  // The calls are bound by name, so these strings have to match the names registered in Methods.
  if (engine::Button* button = updateButton.get()) button->AddCall(*this, "OpenStore");
  if (engine::Button* button = closeButton.get()) button->AddCall(*this, "Close");
}

// BuildTemplate points these fields at the template's own children; remapping turns them to the
// copy's children, so OnCreate fills and wires the popup on screen. A new link field needs a line
// here as well.
void UpdatePopup::OnCopied(const engine::CopyMap& map) {
  map.Remap(message);
  map.Remap(updateButton);
  map.Remap(updateLabel);
  map.Remap(closeButton);
  map.Remap(closeLabel);
}

engine::GameObject& UpdatePopup::BuildTemplate(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateTemplate("UpdatePopup");
  root.AddComponent<engine::UiRect>().Stretch();
  root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.6f);
  UpdatePopup& popup = root.AddComponent<UpdatePopup>();

  engine::GameObject& panel = engine.CreateObject("Panel", &root);
  panel.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {900, 600});
  panel.AddComponent<engine::Image>();

  engine::GameObject& message = engine.CreateObject("Message", &panel);
  message.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {820, 300}, {0, 100});
  engine::Text& messageText = message.AddComponent<engine::Text>();
  messageText.color = engine::Color::Black();
  popup.message = &messageText;

  // Builds one button with its label and stores both in the popup fields passed by reference,
  // which is how OnCreate later finds them.
  auto button = [&](const char* name, float x, engine::Ref<engine::Button>& field, engine::Ref<engine::Text>& label) {
    engine::GameObject& object = engine.CreateObject(name, &panel);
    object.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {360, 140}, {x, -180});
    object.AddComponent<engine::Image>().color = engine::Color(0.2f, 0.6f, 0.2f, 1);
    field = &object.AddComponent<engine::Button>();
    engine::GameObject& text = engine.CreateObject("Text", &object);
    engine::Text& labelText = text.AddComponent<engine::Text>();
    // The label ignores pointer hits, so a press on the words reaches the button beneath.
    labelText.raycastTarget = false;
    label = &labelText;
  };
  // The centres lie 400 apart and each button is 360 wide, which leaves a gap of 40.
  button("UpdateButton", -200, popup.updateButton, popup.updateLabel);
  button("CloseButton", 200, popup.closeButton, popup.closeLabel);
  return root;
}

}  // namespace game
