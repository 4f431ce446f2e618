#include "core/CoreParts.h"

#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/camera/CameraSetup.h"
#include "core/death/DeathPanel.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/language/Translator.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "core/progression/LevelUpPanel.h"
#include "core/record/PlayerData.h"
#include "core/reminders/NotifyingManager.h"
#include "core/reminders/VersionMgr.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "core/title/DoNotDestroy.h"
#include "core/title/JoyStickMovement.h"
#include "platform/device/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using widgets::Label;
using widgets::MakeButton;
using widgets::Panel;
using widgets::Widget;

// Canvas orders of the world's screen layers: the HUD 0, the options 10, the
// pausing panels, the notices, the popups 50, the fades 100.
constexpr int kPanelSortOrder = 20;
constexpr int kNoticeSortOrder = 40;

}  // namespace

void BuildPlayerRecordPart(engine::Engine& e) {
  e.CreateObject("PlayerData").AddComponent<PlayerData>();
}

void BuildPoolPart(engine::Engine& e) {
  ObjectPooler& pooler = e.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
  pooler.pools = PoolList::Load(e, PoolList::DefaultFile());
}

void BuildCameraPart(engine::Engine& e) { BuildCamera(e); }

void BuildHudPart(engine::Engine& e) {
  UiController::Hud hud = UiController::LoadHud(e);
  PlayerData& record = PlayerData::Instance();
  hud.LinkRecord(record);
  if (GameObject* hero = e.FindObjectWithTag("Player")) {
    hud.bars->player = hero;
    record.Player = hero;
  }
  hud.controller->playerData = &record;
  hud.controller->GameoverClip = SoundClips::Shipped().Clip("GameoverClip");
  // The panels that pause the game, above the HUD, the hero's controls and
  // the options; the death panel, last (BuildAdsAndDeathPart), covers the
  // whole view.
  GameObject& panels = e.CreateObject(kPanelCanvas);
  panels.AddComponent<engine::Canvas>().sortOrder = kPanelSortOrder;
  LevelUpPanel::Build(e, panels, record);
}

void BuildAdsAndDeathPart(engine::Engine& e) {
  AdmobManager& ads = e.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  UiController* controller = e.FindObjectOfType<UiController>();
  if (GameObject* panels = e.FindObject(kPanelCanvas); panels != nullptr && controller != nullptr) {
    controller->EndGameGO = &BuildDeathPanel(e, *panels).gameObject();
    ads.gameOver = controller->EndGameGO;
  }
  // Notices show above every panel ("Not enough gold" on the death panel).
  GameObject& notices = e.CreateObject("NoticeCanvas");
  notices.AddComponent<engine::Canvas>().sortOrder = kNoticeSortOrder;
  EffectSet* service = e.FindObjectOfType<EffectSet>();
  if (GameObject* toasts = service != nullptr ? service->textParent.get() : nullptr)
    toasts->transform.SetParent(&notices.transform, false);
}

void BuildRemindersPart(engine::Engine& e) {
  e.CreateObject("NotifyingManager").AddComponent<NotifyingManager>();
  GameObject& popups = e.CreateObject("PopupCanvas");
  popups.AddComponent<engine::Canvas>().sortOrder = 50;
  VersionMgr& version = e.CreateObject("VersionMgr").AddComponent<VersionMgr>();
  version.popupTemplate = &UpdatePopup::BuildTemplate(e);
  version._transformPopup = &popups;
  // The store page is fetched only by the desktop program, never in tests or
  // scripted runs.
  version.isTestMode = !engine::Services::Get().desktop;
}

void BuildSoundPart(engine::Engine& e) {
  const SoundClips& sounds = SoundClips::Shipped();
  SoundManager& sound = e.CreateObject("SoundManager").AddComponent<SoundManager>();
  sound.bglist = sounds.List("bglist");
  sound.error = sounds.Clip("error");
  sound.get = sounds.Clip("get");
  sound.teleport = sounds.Clip("teleport");
  sound.shoot1 = sounds.Clip("shoot1");
  sound.poision = sounds.Clip("poision");

  // The options: the object tagged "Sound" holds the panel as its first child.
  GameObject& options = e.CreateObject("Options");
  options.SetTag("Sound");
  options.AddComponent<engine::Canvas>().sortOrder = 10;
  DoNotDestroy& menu = options.AddComponent<DoNotDestroy>();
  GameObject& panel = Panel(e, "OptionPanel", options, {960, 1400}, false);
  // Modal: a shade over the whole screen takes every tap around the window,
  // so nothing under it (the map, the HUD's buttons) opens while it is up;
  // the window's frame is drawn over the shade.
  panel.GetComponent<engine::Image>()->color = {0, 0, 0, 0};
  GameObject& shade = Widget(e, "Shade", panel, {0.5f, 0.5f}, {2 * widgets::kScreen.x, 2 * widgets::kScreen.y});
  shade.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
  GameObject& frame = Widget(e, "Frame", panel, {0.5f, 0.5f}, {0, 0});
  frame.GetComponent<engine::UiRect>()->Stretch();
  frame.AddComponent<engine::Image>().color = {0, 0, 0, 0.8f};
  GameObject& effect = Widget(e, "SwitchEffect", panel, {0.5f, 0.9f}, {200, 200});
  sound.SetSwitchEffect(&effect);

  const std::string& on = "options.on"_text.In(DisplayLanguage());
  const std::string& off = "options.off"_text.In(DisplayLanguage());
  sound.check =
      &Label(e, "SfxLabel", Widget(e, "Sfx", panel, {0.5f, 0.8f}, {400, 80}), SoundManager::SwitchLabel(false, true));
  MakeButton(e, "SfxOn", panel, {0.3f, 0.72f}, {240, 90}, on).AddCall(sound, "SFXOn");
  MakeButton(e, "SfxOff", panel, {0.7f, 0.72f}, {240, 90}, off).AddCall(sound, "SFXOFf");
  sound.checkBGM =
      &Label(e, "BgmLabel", Widget(e, "Bgm", panel, {0.5f, 0.62f}, {400, 80}), SoundManager::SwitchLabel(true, true));
  MakeButton(e, "BgmOn", panel, {0.3f, 0.54f}, {240, 90}, on).AddCall(sound, "BGMOn");
  MakeButton(e, "BgmOff", panel, {0.7f, 0.54f}, {240, 90}, off).AddCall(sound, "BGMOFf");

  engine::Ref<SoundManager> soundRef = &sound;
  engine::Slider& sfx = Widget(e, "SfxSlider", panel, {0.5f, 0.46f}, {700, 60}).AddComponent<engine::Slider>();
  sfx.SetRange(0.0001f, 1);
  sfx.SetValueWithoutNotify(1);
  sfx.onValueChanged.push_back([soundRef](float v) {
    if (SoundManager* s = soundRef.get()) s->SFXVolume(v);
  });
  engine::Slider& bgm = Widget(e, "BgmSlider", panel, {0.5f, 0.38f}, {700, 60}).AddComponent<engine::Slider>();
  bgm.SetRange(0.0001f, 1);
  bgm.SetValueWithoutNotify(1);
  bgm.onValueChanged.push_back([soundRef](float v) {
    if (SoundManager* s = soundRef.get()) s->BGMVolume(v);
  });

  // The on-screen joystick's placement, which the options move low or high.
  GameObject& joy =
      Widget(e, "JoyStickMovement", options, {0, 0}, {200, 200}, {DoNotDestroy::kJoyX, DoNotDestroy::kJoyLowY});
  joy.SetTag("Joy");
  joy.AddComponent<JoyStickMovement>();

  engine::Ref<DoNotDestroy> menuRef = &menu;
  // A button with the Korean label that shows the English one in English.
  auto bilingual = [&e](const char* name, engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 size,
                        const TextPair& text) {
    engine::Button& button = MakeButton(e, name, parent, anchor, size, text.ko);
    if (engine::Text* label = widgets::ButtonLabel(button)) label->gameObject().AddComponent<Translator>(text.en);
    return &button;
  };
  bilingual("JoyLow", panel, {0.3f, 0.28f}, {360, 90}, "options.joystick_low"_text)->AddListener([menuRef] {
    if (DoNotDestroy* m = menuRef.get()) m->joyPos(0);
  });
  bilingual("JoyHigh", panel, {0.7f, 0.28f}, {360, 90}, "options.joystick_high"_text)->AddListener([menuRef] {
    if (DoNotDestroy* m = menuRef.get()) m->joyPos(1);
  });
  MakeButton(e, "Close", panel, {0.3f, 0.1f}, {240, 90}, "X").AddCall(menu, "DeActiveOption");
  bilingual("Quit", panel, {0.7f, 0.1f}, {300, 90}, "options.quit"_text)->AddCall(menu, "off");
  State().panels.AddPanelCloser([menuRef] {
    if (DoNotDestroy* m = menuRef.get(); m != nullptr && m->OptionShown()) m->DeActiveOption();
  });

  // The HUD's options button, below the top bar on the right; the camera
  // hides it while it looks at a target.
  // As wide as its picture's shape, so that its label keeps between the ends.
  engine::Button& open = *bilingual("OptionBtn", options, {1, 1}, {190, 76}, "options.menu"_text);
  open.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {190, 76}, {-105, -250});
  open.AddCall(menu, "ActiveOption");
  if (CameraMovement* camera = engine::FindExisting<CameraMovement>()) camera->options = &open.gameObject();
}

}  // namespace game
