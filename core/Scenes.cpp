/*
 * Builds the title, the world and the loader between them out of engine objects, and wires their
 * references by hand. RegisterScenes ties each build index to its builder and folds the save log
 * on a scene load. BuildTitle connects its buttons and panels straight to Main, while BuildWorld
 * runs the builders of kWorldParts one after another. The parts receive nothing but the engine, so
 * a later one reaches what an earlier one made through Instance(), a tag search or FindExisting;
 * the order of the table therefore matters.
 */
#include "core/Scenes.h"

#include <string>

#include "army/ArmyPart.h"
#include "artifacts/Character.h"
#include "campaign/CampaignPart.h"
#include "campaign/Places.h"
#include "campaign/hub/HubPart.h"
#include "campaign/reincarnation/ReincarnationPanel.h"
#include "campaign/story/StoryPart.h"
#include "campaign/story/quests/QuestsPart.h"
#include "campaign/story/scripts/StoryScriptsPart.h"
#include "core/title/Between.h"
#include "core/reminders/NotifyingManager.h"
#include "core/death/DeathPanel.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/hud/PlayerHpBar.h"
#include "core/hud/UiController.h"
#include "core/progression/LevelUpPanel.h"
#include "core/ads/AdmobManager.h"
#include "hero/awakening/CharEffLv.h"
#include "hero/runes/RunePanel.h"
#include "core/hud/Widgets.h"
#include "core/language/Translator.h"
#include "core/camera/CameraMovement.h"
#include "core/reminders/VersionMgr.h"
#include "hero/HeroPart.h"
#include "platform/device/services.h"
#include "core/camera/CameraSetup.h"
#include "core/title/DoNotDestroy.h"
#include "core/title/JoyStickMovement.h"
#include "core/title/Main.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "core/record/PlayerData.h"
#include "core/record/SaveErrorPanel.h"
#include "core/record/SaveStore.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "core/title/camera.h"
#include "items/EquipData.h"
#include "items/FusionData.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/sky.h"
#include "rewards/Miner.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"

namespace game {

namespace {

// The parts of the game world, in build order: one line per subsystem. The
// player record comes first, so that it has read the language before any
// language widget is switched on.
constexpr WorldPart kWorldParts[] = {
    BuildPlayerRecordPart,
    BuildPoolPart,
    BuildTownPart,
    BuildHeroPart,
    BuildArmyPart,
    BuildCameraPart,
    BuildHudPart,
    BuildHeroControlsPart,
    BuildCampaignPart,
    BuildReincarnationPart,
    BuildHubPart,
    BuildStoryPart,
    BuildQuestsPart,
    BuildSoundPart,
    BuildStoryScenesPart,
    BuildRemindersPart,
};

using engine::GameObject;
using engine::Vec2;
using widgets::Label;

// Canvas orders of the world's screen layers: the HUD 0, the options 10, the
// pausing panels, the notices, the popups 50, the fades 100.
constexpr int kPanelSortOrder = 20;
constexpr int kNoticeSortOrder = 40;
using widgets::MakeButton;
using widgets::Panel;
using widgets::Widget;

}  // namespace

// Each call wraps whatever handler onSceneLoaded already holds, so calling this twice would run
// the checkpoint twice per load. Index 2 gets no scene here.
void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(0, "Title", BuildTitle);
  engine.RegisterScene(1, "World", BuildWorld);
  engine.RegisterScene(3, "Between", BuildBetween);
  // A scene load is the game's quiet moment: fold the save's write-ahead log
  // into the file there, so that flushes during play stay small.
  engine.onSceneLoaded = [previous = std::move(engine.onSceneLoaded)](int buildIndex) {
    SaveStore::Checkpoint();
    // The handler installed earlier lives on in the closure and runs after the checkpoint; it may
    // be empty, hence the test.
    if (previous) previous(buildIndex);
  };
}

void BuildTitle(engine::Engine& e) {
  const SoundClips& sounds = SoundClips::Shipped();
  engine::Sky& sky = e.CreateObject("Sky").AddComponent<engine::Sky>();
  sky.material = "TitleSky";

  // The camera first: it opens the save store when it is created.
  GameObject& cameraObject = e.CreateObject("Main Camera");
  engine::Camera& view = cameraObject.AddComponent<engine::Camera>();
  view.uiCamera = true;
  camera& titleCamera = cameraObject.AddComponent<camera>();
  titleCamera.uiCamera = &view;
  titleCamera.sky = &sky;

  GameObject& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& mainObject = e.CreateObject("Main");
  Main& main = mainObject.AddComponent<Main>();
  main.sky = &sky;
  main.StartClip.clip = sounds.Clip("StartClip");
  main.revClip.clip = sounds.Clip("revClip");
  // The listeners below hold this checked reference instead of a raw pointer, so a tap does
  // nothing once Main is gone.
  engine::Ref<Main> mainRef = &main;

  MakeButton(e, "StartBtn", canvas, {0.5f, 0.3f}, {600, 160}, "START").AddCall(main, "StartBtn");
  // The language buttons use listeners because Language needs an argument, 0 for Korean and 1 for
  // English; AddCall passes a method name alone.
  MakeButton(e, "Korean", canvas, {0.3f, 0.15f}, {300, 100}, "한국어").AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(0);
  });
  MakeButton(e, "English", canvas, {0.7f, 0.15f}, {300, 100}, "English").AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(1);
  });
  MakeButton(e, "QuitBtn", canvas, {0.9f, 0.95f}, {160, 100}, "X").AddCall(main, "QuitBtn");

  GameObject& thanks = Panel(e, "Thanks", canvas, {900, 1200}, false);
  MakeButton(e, "Close", thanks, {0.5f, 0.1f}, {300, 100}, "OK").AddCall(main, "ThanksOff");
  GameObject& loading = Panel(e, "Loading", canvas, widgets::kScreen, false);
  GameObject& alarm = Panel(e, "Alarm", canvas, {900, 160}, false);
  // One notice box and its text line serve both Main and the save error panel; each is given the
  // same two pointers below.
  engine::Text& line = Label(e, "Text", alarm, "");

  // Covers the whole title while it is up: nothing behind it shows or
  // takes a tap.
  GameObject& problem = Panel(e, "SaveError", canvas, widgets::kScreen, false);
  SaveErrorPanel& report = problem.AddComponent<SaveErrorPanel>();
  report.message = &Label(e, "Message", problem, "", 40);
  report.message->gameObject().GetComponent<engine::UiRect>()->Place({0.5f, 0.6f}, {920, 900});
  engine::Button& fresh = MakeButton(e, "FreshBtn", problem, {0.3f, 0.12f}, {360, 120}, "");
  fresh.AddCall(report, "StartFresh");
  engine::Button& quit = MakeButton(e, "QuitBtn", problem, {0.7f, 0.12f}, {360, 120}, "");
  quit.AddCall(report, "QuitBtn");
  report.freshButton = &fresh.gameObject();
  report.freshLabel = widgets::ButtonLabel(fresh);
  report.quitLabel = widgets::ButtonLabel(quit);
  report.noticeBox = &alarm;
  report.noticeLine = &line;

  // Main was added before these panels existed, so its references can only be filled in here.
  // Nothing Main does while it is being added may count on them.
  main.alarm = &alarm;
  main.lang = &line;
  main.thanks = &thanks;
  main.loading = &loading;
  main.saveError = &report;
}

void BuildWorld(engine::Engine& e) {
  // The order is a dependency order: the HUD part looks up the object tagged "Player", which the
  // hero part places, and the sound part looks up the CameraMovement of the camera part. Moving
  // either ahead of its source would leave the link unset without an error.
  for (WorldPart part : kWorldParts) part(e);
}

void BuildBetween(engine::Engine& e) { e.CreateObject("Between").AddComponent<Between>().num = 1; }

void BuildPlayerRecordPart(engine::Engine& e) {
  e.CreateObject("ItemDatabase").AddComponent<ItemDatabase>();
  e.CreateObject("Inventory").AddComponent<Inventory>();
  e.CreateObject("EquipBtn").AddComponent<EquipData>();
  e.CreateObject("FusionBtn").AddComponent<FusionData>();
  e.CreateObject("ElementDatabase").AddComponent<ElementDatabase>();
  e.CreateObject("ElementInventory").AddComponent<ElementInventory>();
  e.CreateObject("Character").AddComponent<Character>();
  e.CreateObject("Miner").AddComponent<Miner>();
  // The record comes last because it loads into the tables and storages created above; they have
  // to exist before it does.
  e.CreateObject("PlayerData").AddComponent<PlayerData>();
}

void BuildPoolPart(engine::Engine& e) {
  ObjectPooler& pooler = e.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
  // The list is assigned after the component is added, so the pooler cannot use its pools while it
  // is being created.
  pooler.pools = PoolList::Load(e, PoolList::DefaultFile());
}

void BuildCameraPart(engine::Engine& e) { BuildCamera(e); }

void BuildHudPart(engine::Engine& e) {
  UiController::Hud hud = UiController::LoadHud(e);
  PlayerData& record = PlayerData::Instance();
  hud.LinkRecord(record);
  // Without a hero in the scene the HUD is still built; the bars and the record then simply
  // receive no player from here.
  if (GameObject* hero = e.FindObjectWithTag("Player")) {
    hud.bars->player = hero;
    record.Player = hero;
  }
  hud.controller->playerData = &record;
  hud.controller->GameoverClip = SoundClips::Shipped().Clip("GameoverClip");
  // The panels that pause the game, above the HUD, the hero's controls and
  // the options; the death panel, last, covers the whole view.
  GameObject& panels = e.CreateObject("PanelCanvas");
  panels.AddComponent<engine::Canvas>().sortOrder = kPanelSortOrder;
  LevelUpPanel::Build(e, panels, record);
  CharEffLv::Build(e, panels);
  BuildRunes(e, *hud.canvas);
  AdmobManager& ads = e.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  // The death panel's object is shared: the HUD controller keeps it as its end screen, and the ad
  // manager gets the same object below, so that a revive reward reaches the GameOver component on
  // that panel.
  hud.controller->EndGameGO = &BuildDeathPanel(e, panels).gameObject();
  ads.gameOver = hud.controller->EndGameGO;
  // Notices show above every panel ("Not enough gold" on the death panel).
  GameObject& notices = e.CreateObject("NoticeCanvas");
  notices.AddComponent<engine::Canvas>().sortOrder = kNoticeSortOrder;
  // Takes the notice texts off the HUD's own canvas, where they would be covered by the pausing
  // panels at order 20, and puts them on the one at 40.
  hud.notices->textParent->transform.SetParent(&notices.transform, false);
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
  // This must stay the first child created under Options, because the panel is found by that
  // position. The joystick placement and the menu button join the same parent further down and
  // must not move ahead of it.
  GameObject& panel = Panel(e, "OptionPanel", options, {960, 1400}, false);
  GameObject& effect = Widget(e, "SwitchEffect", panel, {0.5f, 0.9f}, {200, 200});
  sound.SetSwitchEffect(&effect);

  sound.check = &Label(e, "SfxLabel", Widget(e, "Sfx", panel, {0.5f, 0.8f}, {400, 80}), SoundManager::kSfxOnLabel);
  MakeButton(e, "SfxOn", panel, {0.3f, 0.72f}, {240, 90}, "ON").AddCall(sound, "SFXOn");
  // AddCall takes the method as text, so the spelling "SFXOFf" has to match the name SoundManager
  // answers to; correcting it here alone would cut the button off. The same goes for "BGMOFf".
  MakeButton(e, "SfxOff", panel, {0.7f, 0.72f}, {240, 90}, "OFF").AddCall(sound, "SFXOFf");
  sound.checkBGM = &Label(e, "BgmLabel", Widget(e, "Bgm", panel, {0.5f, 0.62f}, {400, 80}), SoundManager::kBgmOnLabel);
  MakeButton(e, "BgmOn", panel, {0.3f, 0.54f}, {240, 90}, "ON").AddCall(sound, "BGMOn");
  MakeButton(e, "BgmOff", panel, {0.7f, 0.54f}, {240, 90}, "OFF").AddCall(sound, "BGMOFf");

  engine::Ref<SoundManager> soundRef = &sound;
  engine::Slider& sfx = Widget(e, "SfxSlider", panel, {0.5f, 0.46f}, {700, 60}).AddComponent<engine::Slider>();
  // The range ends at 0.0001 instead of 0, so the volume handler never gets a zero from this
  // slider. A logarithm of the value stays finite: log10(0.0001) is -4. The music slider below
  // keeps the same range.
  sfx.SetRange(0.0001f, 1);
  // Puts the handle at full without calling SFXVolume, so that building the panel does not itself
  // change the sound volume.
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
  // The object sits under Options and not under the panel, so hiding the panel leaves it alone. It
  // starts at kJoyLowY, the low placement; the buttons below ask for low with joyPos(0) and for
  // high with joyPos(1).
  joy.SetTag("Joy");
  joy.AddComponent<JoyStickMovement>();

  engine::Ref<DoNotDestroy> menuRef = &menu;
  // The button is made with its Korean text, and a Translator carrying the English one is put on
  // the label's object. The button comes back as a pointer so that AddListener or AddCall can be
  // chained to the call; a button without a label is returned unchanged.
  auto bilingual = [](engine::Button& button, const char* english) {
    if (engine::Text* label = widgets::ButtonLabel(button)) label->gameObject().AddComponent<Translator>(english);
    return &button;
  };
  bilingual(MakeButton(e, "JoyLow", panel, {0.3f, 0.28f}, {360, 90}, "조이스틱 아래"), "Joystick low")
      ->AddListener([menuRef] {
        if (DoNotDestroy* m = menuRef.get()) m->joyPos(0);
      });
  bilingual(MakeButton(e, "JoyHigh", panel, {0.7f, 0.28f}, {360, 90}, "조이스틱 위"), "Joystick high")
      ->AddListener([menuRef] {
        if (DoNotDestroy* m = menuRef.get()) m->joyPos(1);
      });
  MakeButton(e, "Close", panel, {0.3f, 0.1f}, {240, 90}, "X").AddCall(menu, "DeActiveOption");
  bilingual(MakeButton(e, "Quit", panel, {0.7f, 0.1f}, {300, 90}, "게임 종료"), "Quit game")->AddCall(menu, "off");

  // The HUD's options button, below the top bar on the right; the camera
  // hides it while it looks at a target.
  engine::Button& open = MakeButton(e, "OptionBtn", options, {1, 1}, {120, 90}, "메뉴");
  // Repeats the anchor and size given above and adds the offset: 80 units left of the top right
  // corner and 250 below it.
  open.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {120, 90}, {-80, -250});
  bilingual(open, "Menu");
  open.AddCall(menu, "ActiveOption");
  // Works only because the camera part runs before this one. With no CameraMovement in the world
  // the button is still made, but no camera hides it.
  if (CameraMovement* camera = engine::FindExisting<CameraMovement>()) camera->options = &open.gameObject();
}

}  // namespace game
