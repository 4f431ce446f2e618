// The title scene, the loader scene, sound and the settings widgets, run
// headless on the real save store in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

#include "core/camera/CameraMovement.h"
#include "core/language/Texts.h"
#include "core/title/DoNotDestroy.h"
#include "core/title/JoyStickMovement.h"
#include "core/title/animatior.h"
#include "core/title/buton.h"
#include "core/title/Main.h"
#include "core/pool/ObjectPooler.h"
#include "core/sound/OneShotSound.h"
#include "core/record/SaveErrorPanel.h"
#include "state/SaveStore.h"
#include "scenes/Scenes.h"
#include "core/sound/SoundManager.h"
#include "core/language/TransImg.h"
#include "core/language/Texts.h"
#include "core/hud/UiController.h"
#include "core/title/camera.h"
#include "hero/PlayerMovement.h"
#include "core/language/TransUI.h"
#include "core/language/Translator.h"
#include "core/language/TranslatorTMP.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/sky.h"
#include "record_fixture.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

// Reads a file's raw bytes, so a test can show that a save was left exactly as it was. The tests
// below load the title, loader or world scene into a headless engine, advance it by frames or
// seconds, click widgets by their path, and then look at the store, the mixer, the playback log
// and the journal. Most lay the save down first, because the title opens the store while it
// starts; the sound tests open it themselves and go straight to the world.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts journal entries of one kind whose text contains the fragment, so a test can prove that
// something happened exactly once.
int CountEntries(std::string_view kind, std::string_view fragment) {
  const auto& entries = engine::Journal::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::JournalEntry& e) {
    return e.kind == kind && e.text.find(fragment) != std::string::npos;
  }));
}

// Counts starts in the playback log, where a clip that has already ended still counts.
int CountPlayed(std::string_view clip) {
  const auto& log = engine::Services::Get().playback->Log();
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const engine::PlaybackEntry& e) { return e.clip == clip; }));
}

// The start value equals none of the volumes the tests expect, so a parameter that GetFloat leaves
// unwritten fails its check.
float MixerValue(const char* parameter) {
  float value = -1000;
  engine::Services::Get().mixer->GetFloat(parameter, value);
  return value;
}

// A fresh save folder and fresh device services per test; the store is
// closed, so that the title's camera is the one that opens it.
class TitleTest : public WorldTest {
 protected:
  TitleTest() { options_.store = WorldOptions::Store::Closed; }

  // The device language has to be set before the scene loads, because the title picks its language
  // while it starts. The frame afterwards lets the scene's objects start before a test looks at
  // them.
  void StartTitle(const char* systemLanguage = "English") {
    engine::Services::Get().device->SetSystemLanguage(systemLanguage);
    engine_->LoadSceneNow(0);
    Frame();
  }
  Main& TitleMain() { return *engine_->FindObjectOfType<Main>(); }
  // A path that finds no widget counts as not shown, so a test need not tell a missing widget from
  // a hidden one.
  bool Shown(const char* path) {
    engine::GameObject* o = engine::ui::FindWidget(*engine_, path);
    return o && o->activeInHierarchy();
  }
  // Quitting has to reach both the engine and the device; one of them alone does not count.
  bool Quit() const { return engine_->quitRequested() && engine::Services::Get().device->QuitRequested(); }

  std::filesystem::path SavePath() const { return folder_->path() / "save.db"; }
};

// ---- the title ----

TEST_F(TitleTest, TitleCameraOpensTheStore) {
  Seed({{"gold", "77"}});
  // Seeding leaves the store closed, so the open store below can only be the title's work.
  EXPECT_FALSE(SaveStore::IsLoaded());
  StartTitle();
  EXPECT_TRUE(SaveStore::IsLoaded());
  EXPECT_EQ(SaveStore::GetString("gold", "0"), "77");
  EXPECT_FALSE(Shown("Canvas/SaveError"));
}

TEST_F(TitleTest, TitleZoomStopsAtItsSizeWhileTheSkyTurnsOn) {
  StartTitle();
  engine::Camera* view = engine_->FindObjectOfType<engine::Camera>();
  ASSERT_NE(view, nullptr);
  engine_->time().timeScale = 0;  // the zoom runs on real time
  Run(1.1f);
  // The zoom has begun but is still far from its end: after 1.1 s the size lies between 2.7 and
  // 2.98, and it comes to rest at 1.48.
  EXPECT_LT(view->orthographicSize, 2.98f);
  EXPECT_GT(view->orthographicSize, 2.7f);
  Run(5.0f);
  EXPECT_FLOAT_EQ(view->orthographicSize, 1.48f);
  // Kept as a number before the next half second. Game time is still stopped here, so the sky too
  // has to turn on real time, and it turns towards smaller angles.
  float sky = engine_->FindObjectOfType<engine::Sky>()->GetFloat("_Rotation");
  Run(0.5f);
  EXPECT_LT(engine_->FindObjectOfType<engine::Sky>()->GetFloat("_Rotation"), sky);
  EXPECT_FLOAT_EQ(view->orthographicSize, 1.48f);
}

TEST_F(TitleTest, TitleCameraShakesNowAndThenAndReturnsToItsPlace) {
  StartTitle();
  engine::GameObject& view = engine_->FindObjectOfType<camera>()->gameObject();
  // A copy of the place before the first shake; each pause between shakes must bring the camera
  // back to exactly this position.
  const engine::Vec3 rest = view.transform.position();
  Run(1.9f);
  EXPECT_EQ(view.transform.position(), rest);
  Run(0.3f);  // the first shake, 1.5 s from 2 s on
  engine::Vec3 off = view.transform.position() - rest;
  EXPECT_NE(view.transform.position(), rest);
  // Compares squared lengths: the shake may move the camera at most 0.01 from its place, and the
  // tiny addition allows for float rounding.
  EXPECT_LE(off.x * off.x + off.y * off.y + off.z * off.z, 0.01f * 0.01f + 1e-9f);
  Run(1.4f);  // 3.6 s: ended
  EXPECT_EQ(view.transform.position(), rest);
  Run(0.6f);  // 4.2 s: the next one, 0.5 s long
  EXPECT_NE(view.transform.position(), rest);
  Run(0.5f);
  EXPECT_EQ(view.transform.position(), rest);
}

// A device language and a stored choice, with the language the title must end up in: 0 is Korean,
// 1 is English. A notice is expected just where the title had to choose for itself.
struct LanguageCase {
  const char* device;
  int stored;  // -1: absent
  int expected;
  const char* notice;  // nullptr: no notice
};

// GoogleTest finds this overload through the type's namespace and uses it to name the case in a
// failure, in place of printing raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "device " << c.device << ", stored " << c.stored << " -> " << c.expected;
}

class TitleLanguageTest : public TitleTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TitleLanguageTest, FirstStartTakesTheSystemLanguage) {
  const LanguageCase& c = GetParam();
  // With -1 nothing is seeded, so the title meets a first start. A stored 1 on a Korean device
  // must stay 1, and a French device with nothing stored gets 1, since any language but Korean
  // falls to English here.
  if (c.stored >= 0) Seed({}, c.stored);
  StartTitle(c.device);
  EXPECT_EQ(TitleMain().language, c.expected);
  // The chosen language is stored as well, so the next start finds it and shows no notice.
  EXPECT_EQ(SaveStore::GetInt("language", -1), c.expected);
  // The labels are in that language from the first frame, the game's name too.
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/StartBtn/Label"), "title.start"_text.In(c.expected));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/GameName/Text"), "title.name"_text.In(c.expected));
  if (c.notice) {
    EXPECT_TRUE(Shown("Canvas/Alarm"));
    EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), c.notice);
  } else {
    EXPECT_FALSE(Shown("Canvas/Alarm"));
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, TitleLanguageTest,
                         ::testing::Values(LanguageCase{"Korean", -1, 0, "Language: 한국어"},
                                           LanguageCase{"English", -1, 1, "Language: English"},
                                           LanguageCase{"French", -1, 1, "Language: English"},
                                           LanguageCase{"Unknown", -1, 1, "Language: English"},
                                           LanguageCase{"Korean", 1, 1, nullptr},
                                           LanguageCase{"English", 0, 0, nullptr}));

TEST_F(TitleTest, LanguageButtonsStoreAndFlush) {
  StartTitle("Korean");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/StartBtn/Label"), "게임 시작");
  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/English"));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), "Language: English");
  // Every label follows at once; the version stays where players look for it.
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/StartBtn/Label"), "START");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Version/Text"),
            "Version " + engine::Services::Get().device->AppVersion());
  // Opening the store again shows that the click reached the file and not just the memory.
  Reopen();
  EXPECT_EQ(SaveStore::GetInt("language", -1), 1);
}

// Stored switch texts and the mixer values they must lead to. A null text leaves its key out of
// the save, which is a different case from an empty text.
struct SwitchCase {
  const char* sfxSet;  // nullptr: absent
  const char* bgmSet;
  float sfx;
  float bgm;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << "sfxSet " << (c.sfxSet ? c.sfxSet : "absent") << ", bgmSet " << (c.bgmSet ? c.bgmSet : "absent");
}

class TitleSwitchTest : public TitleTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TitleSwitchTest, StoredSwitchesSetTheMixer) {
  const SwitchCase& c = GetParam();
  std::map<std::string, std::string> values;
  if (c.sfxSet) values["sfxSet"] = c.sfxSet;
  if (c.bgmSet) values["bgmSet"] = c.bgmSet;
  Seed(values);
  // Something else than either value, so that the title must write both.
  engine::Services::Get().mixer->SetFloat("SFXVolumePara", 7);
  engine::Services::Get().mixer->SetFloat("BGMVolumePara", 7);
  StartTitle();
  EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), c.sfx);
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), c.bgm);
}

// Only the text "0" switches a channel off, which is -80 on the mixer. An absent key, "1", "2" and
// the unreadable "x" all give the on value 0.5, and each channel follows its own key.
INSTANTIATE_TEST_SUITE_P(Switches, TitleSwitchTest,
                         ::testing::Values(SwitchCase{nullptr, nullptr, 0.5f, 0.5f},
                                           SwitchCase{"0", "1", -80.0f, 0.5f},
                                           SwitchCase{"1", "0", 0.5f, -80.0f},
                                           SwitchCase{"0", "0", -80.0f, -80.0f},
                                           SwitchCase{"x", "2", 0.5f, 0.5f}));

TEST_F(TitleTest, StartButtonLoadsTheWorldOnce) {
  StartTitle();
  Run(1.2f);
  EXPECT_EQ(CountPlayed("title_open"), 1);  // the opening sound, 1 s in
  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/StartBtn"));
  // A second click in the same frame, and a third one a frame later. Their results are not
  // checked: whether or not they land, the scene may load once and the start sound may play once.
  engine::ui::Click(*engine_, "Canvas/StartBtn");
  EXPECT_TRUE(Shown("Canvas/Loading"));
  EXPECT_EQ(engine_->activeScene(), 0);  // the title stays until the load completes
  Frame();
  engine::ui::Click(*engine_, "Canvas/StartBtn");
  Run(0.2f);
  EXPECT_EQ(engine_->activeScene(), 1);
  EXPECT_EQ(CountEntries("scene", "1 World"), 1);
  EXPECT_EQ(CountPlayed("title_start"), 1);
  // Time for a second load to show itself if one had been queued by the extra clicks.
  Run(0.5f);
  EXPECT_EQ(CountEntries("scene", "1 World"), 1);
}

TEST_F(TitleTest, StartRunsIntoTheWorldWithTheRecordLoaded) {
  // The stored language is English while the device is Korean, so the record's language below
  // shows which of the two reached the world.
  Seed({{"gold", "5000"}, {"PlayerLv", "7"}, {"bgmSet", "0"}}, 1);
  StartTitle("Korean");
  Run(1.2f);
  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/StartBtn"));
  Run(1.0f);  // past the record's load, 0.3 s after the world starts
  ASSERT_EQ(engine_->activeScene(), 1);
  EXPECT_TRUE(SaveStore::IsLoaded());  // still the title's store
  // The search includes inactive objects, so the title's object must be gone and not merely
  // hidden.
  EXPECT_EQ(engine_->FindObjectOfType<Main>(true), nullptr);

  PlayerData* record = engine_->FindObjectOfType<PlayerData>();
  ASSERT_NE(record, nullptr);
  EXPECT_FLOAT_EQ(record->gold, 5000);
  EXPECT_FLOAT_EQ(record->PlayerLv, 7);
  EXPECT_EQ(record->language, 1);
  engine::GameObject* hero = engine_->FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->layer(), 3);
  EXPECT_NE(hero->GetComponent<PlayerMovement>(), nullptr);
  EXPECT_NE(engine_->FindObjectOfType<ObjectPooler>(), nullptr);
  EXPECT_NE(engine_->FindObjectOfType<CameraMovement>(), nullptr);
  EXPECT_NE(engine_->FindObjectOfType<UiController>(), nullptr);
  SoundManager* sound = engine_->FindObjectOfType<SoundManager>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->bgmSet, 0);
  // The stored 0 has passed from the save through the sound manager to the mixer.
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), -80);
}

// The seconds between two presses of the back key, and whether the second press quits.
struct BackCase {
  float gap;
  bool quits;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << "gap " << c.gap << (c.quits ? " quits" : " stays"); }

class TitleBackTest : public TitleTest, public ::testing::WithParamInterface<BackCase> {};

TEST_F(TitleTest, OnePressOnALongFrameDoesNotQuit) {
  StartTitle();
  // 0.05 s holds two physics steps: the press still counts once.
  engine::Services::Get().input->BeginFrame();
  // Input and step are driven by hand here, so that one press falls into a single frame long
  // enough for two physics steps. Counting it in each step would look like a double press and
  // quit.
  engine::Services::Get().input->PressBack();
  engine_->Step(0.05f);
  EXPECT_FALSE(engine_->quitRequested());
  EXPECT_TRUE(TitleMain().goBack);
}

TEST_F(TitleTest, QuitButtonQuits) {
  StartTitle();
  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/QuitBtn"));
  EXPECT_TRUE(Quit());
}

TEST_P(TitleBackTest, BackTwice) {
  const BackCase& c = GetParam();
  StartTitle();
  // The thanks panel is opened first, because the first press must also close it while it shows
  // the notice.
  TitleMain().ThanksOn();
  PressBack();
  EXPECT_FALSE(engine_->quitRequested());
  EXPECT_TRUE(Shown("Canvas/Alarm"));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), "Touch 'back key' again for quit the game");
  EXPECT_FALSE(Shown("Canvas/Thanks"));
  Run(c.gap);
  // After a gap that is too long the notice has gone by itself, so the second press starts over:
  // it shows the notice again and sets goBack instead of quitting.
  if (!c.quits) {
    EXPECT_FALSE(Shown("Canvas/Alarm"));
  }
  PressBack();
  EXPECT_EQ(Quit(), c.quits);
  if (!c.quits) {
    EXPECT_TRUE(Shown("Canvas/Alarm"));
    EXPECT_TRUE(TitleMain().goBack);
  }
}

// The limit lies between 0.95 s and 1.1 s. The cases keep a little away from one second, since
// time moves on in whole frames.
INSTANTIATE_TEST_SUITE_P(Gaps, TitleBackTest,
                         ::testing::Values(BackCase{0.0f, true}, BackCase{0.5f, true}, BackCase{0.95f, true},
                                           BackCase{1.1f, false}, BackCase{1.5f, false}));

// ---- a save that does not open ----

TEST_F(TitleTest, CorruptSaveIsReportedAndKeptUntilThePlayerChooses) {
  Seed({{"gold", "5000"}});
  {
    // Opened for reading and writing, which keeps the rest of the file: only its first 4096 bytes
    // are overwritten. The inner block closes the stream, so the damage is on disk before the
    // bytes are read back.
    std::fstream f(SavePath(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(0);
    f << std::string(4096, 'x');
  }
  const std::string damaged = ReadBytes(SavePath());
  StartTitle("Korean");
  EXPECT_FALSE(SaveStore::IsLoaded());
  ASSERT_TRUE(Shown("Canvas/SaveError"));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/Message"),
            "저장 데이터를 열 수 없습니다. 파일이 손상되었거나 키가 맞지 않습니다.\n'새로 시작'을 누르면 기존 파일은 "
            "따로 보관되고 처음부터 시작합니다.");
  EXPECT_TRUE(Shown("Canvas/SaveError/FreshBtn"));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/FreshBtn/Label"), "새로 시작");
  // The failure is reported once, not again in each frame the panel stays up.
  EXPECT_EQ(CountEntries("panel", "저장 데이터를 열 수 없습니다"), 1);

  // Start does not run the world over the unreadable save.
  engine::ui::Click(*engine_, "Canvas/StartBtn");
  // Half a second is longer than a normal start needs to reach the world, so staying on the title
  // means that the click was refused.
  Run(0.5f);
  EXPECT_EQ(engine_->activeScene(), 0);
  EXPECT_FALSE(Shown("Canvas/Loading"));
  EXPECT_EQ(ReadBytes(SavePath()), damaged);

  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/SaveError/FreshBtn"));
  EXPECT_TRUE(SaveStore::IsLoaded());
  EXPECT_FALSE(Shown("Canvas/SaveError"));
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), "기존 저장 파일을 따로 보관하고 새로 시작합니다.");
  // The panel is hidden by now, so the search has to include inactive objects.
  const std::string movedTo = engine_->FindObjectOfType<SaveErrorPanel>(true)->movedTo;
  ASSERT_FALSE(movedTo.empty());
  // Starting fresh moves the damaged file aside byte for byte; the player loses nothing that was
  // on disk.
  EXPECT_EQ(ReadBytes(movedTo), damaged);
  EXPECT_EQ(SaveStore::GetString("gold", "none"), "none");
  // The new store already holds the language: the device is Korean, so 0.
  EXPECT_EQ(SaveStore::GetInt("language", -1), 0);

  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/StartBtn"));
  Run(0.2f);
  EXPECT_EQ(engine_->activeScene(), 1);
}

TEST_F(TitleTest, SaveUnderAnotherKeyIsReportedInEnglish) {
  engine::StoreOptions written = folder_->options();
  written.key = engine::ParseStoreKey(std::string(64, 'a'));
  ASSERT_TRUE(SaveStore::Open(written));
  SaveStore::SetString("gold", "5000");
  // The save must be complete and closed under the first key before its bytes are taken for
  // comparison.
  ASSERT_TRUE(SaveStore::Flush());
  SaveStore::Close();
  const std::string before = ReadBytes(SavePath());

  // A copy of the same options with another key, so the title looks at the same file and fails on
  // the key alone.
  engine::StoreOptions other = written;
  other.key = engine::ParseStoreKey(std::string(64, 'b'));
  SaveStore::Configure(other);
  StartTitle("English");
  EXPECT_FALSE(SaveStore::IsLoaded());
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/Message"),
            "The save data could not be opened: the file is damaged or does not match its key.\n'Start fresh' keeps "
            "the old file aside and begins a new game.");
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/QuitBtn/Label"), "Quit");
  // A second on the error screen must not write to the file, and neither may quitting below.
  Run(1.0f);
  EXPECT_EQ(ReadBytes(SavePath()), before);

  ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/SaveError/QuitBtn"));
  EXPECT_TRUE(Quit());
  EXPECT_EQ(ReadBytes(SavePath()), before);
}

TEST_F(TitleTest, UnusableFolderOffersOnlyQuitting) {
  engine::StoreOptions blocked = folder_->options();
  blocked.folder = (folder_->path() / "file").string();
  // An ordinary file stands where the save folder should be, so no save can be read or created
  // below that path. A fresh start would fail in the same way, which is why its button must stay
  // hidden.
  std::ofstream(blocked.folder) << "not a folder";
  SaveStore::Configure(blocked);
  StartTitle("English");
  EXPECT_FALSE(SaveStore::IsLoaded());
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/Message"),
            "The save data could not be opened: the save folder cannot be read or written.\nPlease quit the game and "
            "try again.");
  EXPECT_FALSE(Shown("Canvas/SaveError/FreshBtn"));
  EXPECT_EQ(ReadBytes(blocked.folder), "not a folder");
}

// A key file that cannot be read (here a folder in its place, unreadable even
// to root) says so, and offers no fresh start over the save beside it.
TEST_F(TitleTest, UnreadableKeyFileOffersOnlyQuitting) {
  Seed({{"gold", "5000"}});
  const std::string before = ReadBytes(SavePath());
  const std::filesystem::path key = folder_->path() / "save.key";
  // The key file has to go first, as a directory cannot be created under a name that a file holds.
  std::filesystem::remove(key);
  std::filesystem::create_directory(key);
  StartTitle("English");
  EXPECT_FALSE(SaveStore::IsLoaded());
  EXPECT_EQ(SaveStore::LastOpenStatus(), engine::StoreStatus::KeyUnreadable);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/Message"),
            "The save data could not be opened: its key file (save.key) cannot be read. Check its permissions.\nPlease "
            "quit the game and try again.");
  EXPECT_FALSE(Shown("Canvas/SaveError/FreshBtn"));
  Run(1.0f);
  // The save beside the key keeps its bytes, so it can still open once its key can be read again.
  EXPECT_EQ(ReadBytes(SavePath()), before);
  EXPECT_TRUE(std::filesystem::is_directory(key));
}

// Each other save that does not open names its real cause in the title's
// language and offers only what is safe: quitting where the save may be sound
// (its key file missing, another running game holding it); setting aside the
// file beside it that is not its own, which opens the save as it was.
TEST_F(TitleTest, ASaveThatDoesNotOpenNamesItsCauseAndOffersOnlyWhatIsSafe) {
  const std::filesystem::path key = folder_->path() / "save.key";
  // One way to keep a save from opening: lay prepares the folder, report is the message expected
  // for it, and aside tells whether the panel may offer to move a file out of the way.
  struct Case {
    const char* what;
    std::function<void()> lay;
    const TextPair& report;
    bool aside;
  };
  // Holds the second handle of the "another running game" case. It lives outside the lambda
  // because the save has to stay held while the title tries to open it.
  std::unique_ptr<engine::EncryptedStore> holder;
  std::string foreignLog;
  {
    // A separate store in its own folder supplies a genuine log that belongs to another save. It
    // is read inside this block, while opened still holds that store.
    engine::StoreOptions other = folder_->options();
    other.folder = (folder_->path() / "other").string();
    engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(other);
    ASSERT_TRUE(opened.store);
    for (int i = 0; i < 30; ++i) opened.store->SetString("k" + std::to_string(i), "other");
    ASSERT_TRUE(opened.store->Flush());
    foreignLog = ReadBytes(other.folder + "/save.db-wal");
  }
  const Case cases[] = {
      {"key file missing", [&] { std::filesystem::remove(key); }, "save_error.key_missing"_text, false},
      {"another running game",
       [&] { holder = engine::EncryptedStore::Open(folder_->options()).store; }, "save_error.in_use"_text, false},
      {"stray journal", [&] { std::ofstream(SavePath().string() + "-journal") << std::string(2000, 'j'); },
       "save_error.stray_journal"_text, true},
      {"another save's log", [&] { std::ofstream(SavePath().string() + "-wal", std::ios::binary) << foreignLog; },
       "save_error.stray_log"_text, true},
  };
  for (const Case& c : cases) {
    for (const char* language : {"Korean", "English"}) {
      // Both handles are let go before the files are removed and laid anew. The four cases run in
      // two languages, so eight rounds share one folder and each must begin without the leftovers
      // of the last; removing a file that is not there does no harm.
      SaveStore::Close();
      holder.reset();
      for (const char* file : {"save.db", "save.db-wal", "save.db-journal", "save.key"}) {
        std::filesystem::remove(folder_->path() / file);
      }
      Seed({{"gold", "5000"}});
      c.lay();
      // Taken after lay has run, so it shows what the title found and not what Seed wrote.
      const std::string before = ReadBytes(SavePath());
      engine::Journal::Clear();
      StartTitle(language);
      const int shown = std::string(language) == "Korean" ? 0 : 1;
      ASSERT_FALSE(SaveStore::IsLoaded()) << c.what;
      EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/Message"), c.report.In(shown)) << c.what;
      EXPECT_EQ(Shown("Canvas/SaveError/FreshBtn"), c.aside) << c.what;
      Run(0.5f);
      EXPECT_EQ(ReadBytes(SavePath()), before) << c.what;
      // Cases that offer only quitting end here; the rest set the stray file aside and go on.
      if (!c.aside) continue;
      EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/SaveError/FreshBtn/Label"),
                "save_error.aside_button"_text.In(shown));
      ASSERT_TRUE(engine::ui::Click(*engine_, "Canvas/SaveError/FreshBtn")) << c.what;
      ASSERT_TRUE(SaveStore::IsLoaded()) << c.what;
      // The gold is still there, so the file moved away was the stray one and the save itself was
      // kept.
      EXPECT_EQ(SaveStore::GetString("gold", "0"), "5000") << c.what;
      EXPECT_FALSE(Shown("Canvas/SaveError"));
      EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), "save_error.aside_done"_text.In(shown));
      const std::string movedTo = engine_->FindObjectOfType<SaveErrorPanel>(true)->movedTo;
      EXPECT_NE(movedTo.find(".stray-"), std::string::npos) << movedTo;
      EXPECT_TRUE(std::filesystem::exists(movedTo)) << movedTo;
      // The moved file has a name the list above does not cover, so it is removed here before the
      // next round.
      std::filesystem::remove(movedTo);
    }
  }
}

// ---- the loader ----

TEST_F(TitleTest, LoaderWaitsHalfASecondThenLoadsTheWorld) {
  // The loader is entered without the title, so the test opens the store itself. The checks at
  // 0.45 s and 0.55 s stand on either side of the half second.
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  engine_->LoadSceneNow(3);
  Run(0.45f);
  EXPECT_EQ(engine_->activeScene(), 3);
  Run(0.1f);
  EXPECT_EQ(engine_->activeScene(), 1);
  EXPECT_EQ(CountEntries("scene", "1 World"), 1);
}

TEST_F(TitleTest, OnlyTheTitleOpensTheStore) {
  // The world is entered directly, with no title before it. It must neither open the store nor
  // create a save file.
  engine_->LoadSceneNow(1);
  Run(1.0f);
  EXPECT_FALSE(SaveStore::IsLoaded());
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(TitleTest, ASceneLoadFoldsTheSaveLogIntoTheFile) {
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  for (int i = 0; i < 20; ++i) {
    SaveStore::SetInt("count", i);
    // Each flush goes to the log, which is what gives the scene load something to fold in. The
    // size check below makes sure of that, so that the zero after the load means something.
    ASSERT_TRUE(SaveStore::Flush());
  }
  const std::filesystem::path log = folder_->path() / "save.db-wal";
  ASSERT_GT(std::filesystem::file_size(log), 0u);
  engine_->LoadSceneNow(3);
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  Reopen();
  // 19 is the last value the loop wrote: folding the log into the file kept the newest state.
  EXPECT_EQ(SaveStore::GetInt("count", -1), 19);
}

TEST_F(TitleTest, LoaderWaitsInGameTime) {
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  engine_->LoadSceneNow(3);
  // With game time stopped, a whole second passes without the load. Once time runs again the wait
  // goes on and ends within 0.6 s, unlike the title's zoom, which ignores the time scale.
  engine_->time().timeScale = 0;
  Run(1.0f);
  EXPECT_EQ(engine_->activeScene(), 3);
  engine_->time().timeScale = 1;
  Run(0.6f);
  EXPECT_EQ(engine_->activeScene(), 1);
}

// ---- sound ----

class SoundTest : public TitleTest {
 protected:
  // Seeds a save, opens it and starts the world scene without going through the title, then runs a
  // frame so that the sound manager has applied its switches. The reference belongs to that scene;
  // a test that loads a scene again must not go on using it.
  SoundManager& StartWorld(const std::map<std::string, std::string>& values = {}) {
    Seed(values);
    ASSERT_OPEN();
    engine_->LoadSceneNow(1);
    Frame();
    return *engine_->FindObjectOfType<SoundManager>();
  }
  // ASSERT_TRUE returns from the function it stands in without a value, so it needs a void
  // function and cannot stand in StartWorld itself.
  void ASSERT_OPEN() { ASSERT_TRUE(SaveStore::Open(folder_->options())); }
  // Closes and reopens the store before reading, so the answer comes from the file and not from
  // memory. The store is left open, and the test can go on switching and storing.
  std::string Stored(const char* key) {
    SaveStore::Close();
    EXPECT_TRUE(SaveStore::Open(folder_->options()));
    return SaveStore::GetString(key, "absent");
  }
};

TEST_F(SoundTest, WorldStartAppliesTheStoredSwitchesAndLabels) {
  SoundManager& sound = StartWorld({{"sfxSet", "0"}, {"bgmSet", "1"}});
  EXPECT_EQ(sound.sfxSet, 0);
  EXPECT_EQ(sound.bgmSet, 1);
  EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), -80);
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), 0.5f);
  EXPECT_EQ(sound.check->text, "SFX <color=red>OFF</color>");
  EXPECT_EQ(sound.checkBGM->text, "BGM <color=green>ON</color>");
}

TEST_F(SoundTest, SwitchesStoreSetTheMixerAndRelabel) {
  SoundManager& sound = StartWorld();
  // Nothing was seeded, so both switches start on. Each call has to change three things together:
  // the label, the mixer and the stored text.
  sound.SFXOFf();
  EXPECT_EQ(sound.check->text, "SFX <color=red>OFF</color>");
  EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), -80);
  sound.BGMOFf();
  EXPECT_EQ(sound.checkBGM->text, "BGM <color=red>OFF</color>");
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), -80);
  EXPECT_EQ(Stored("sfxSet"), "0");
  EXPECT_EQ(Stored("bgmSet"), "0");
  sound.SFXOn();
  sound.BGMOn();
  EXPECT_EQ(sound.check->text, "SFX <color=green>ON</color>");
  EXPECT_EQ(sound.checkBGM->text, "BGM <color=green>ON</color>");
  EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), 0.5f);
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), 0.5f);
  EXPECT_EQ(Stored("sfxSet"), "1");
  EXPECT_EQ(Stored("bgmSet"), "1");
}

TEST_F(SoundTest, OneShotsFollowOnlyTheEffectsSwitch) {
  SoundManager& sound = StartWorld();
  // The music is switched off first, to show that effects do not depend on it.
  sound.BGMOFf();
  sound.SFXPlay("hit", sound.get);
  sound.SFXPlay("hit", sound.get);  // effects overlap: one object each
  EXPECT_EQ(CountPlayed("get"), 2);
  // This search sees active objects only, so it counts effects that are sounding. With true, as
  // further down, it also counts the idle ones that wait for reuse.
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>().size(), 2u);
  ASSERT_NE(engine_->FindObject("hitSound"), nullptr);
  Run(0.6f);  // the clip is 0.5 s long
  EXPECT_EQ(engine_->FindObject("hitSound"), nullptr);
  // The objects are kept for the next effects of their name: a later hit
  // sounds again on one of them, so a fight makes no objects.
  sound.SFXPlay("hit", sound.get);
  EXPECT_EQ(CountPlayed("get"), 3);
  EXPECT_NE(engine_->FindObject("hitSound"), nullptr);
  // Still two objects after the third hit: one of the idle ones was taken again.
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), 2u);
  Run(0.6f);
  EXPECT_EQ(engine_->FindObject("hitSound"), nullptr);

  sound.SFXOFf();
  // With effects off the call wakes no object and logs no clip, so the count stays at 3.
  sound.SFXPlay("hit", sound.get);
  EXPECT_EQ(engine_->FindObject("hitSound"), nullptr);
  EXPECT_EQ(CountPlayed("get"), 3);
}

TEST_F(SoundTest, ReservedOneShotsWaitIdleAndCarryTheNextEffects) {
  SoundManager& sound = StartWorld();
  // Counted first, because the world may already hold one-shot objects of its own; the checks
  // below look at the difference.
  const size_t before = engine_->FindObjectsOfType<OneShotSound>(true).size();
  ASSERT_TRUE(sound.ReserveOneShots("hit", 3));
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), before + 3);
  EXPECT_EQ(engine_->FindObject("hitSound"), nullptr);  // made idle: nothing sounds
  EXPECT_EQ(CountPlayed("get"), 0);
  for (int i = 0; i < 3; ++i) sound.SFXPlay("hit", sound.get);
  EXPECT_EQ(CountPlayed("get"), 3);
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), before + 3);  // the reserved ones sound
  sound.SFXPlay("hit", sound.get);  // all of them sounding: one more is made
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), before + 4);
  // The number is a total for the name and not an addition: four objects exist, two are asked for,
  // so none is made and the answer is still true.
  EXPECT_TRUE(sound.ReserveOneShots("hit", 2));  // already there
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), before + 4);

  sound.SFXOFf();
  // With effects switched off nothing is reserved, and the false answer tells the caller so.
  EXPECT_FALSE(sound.ReserveOneShots("miss", 2));
  EXPECT_EQ(engine_->FindObjectsOfType<OneShotSound>(true).size(), before + 4);
}

TEST_F(SoundTest, MusicAtStartOnlyAfterTheIntro) {
  StartWorld({{"tut0", "0"}});
  // With the stored 0 in tut0 the intro is still to come, and the town music must wait. Once a 1
  // is stored, the next start of the world plays it.
  EXPECT_EQ(CountPlayed("bgm_town"), 0);
  engine_->LoadSceneNow(1);
  SaveStore::SetString("tut0", "1");
  engine_->LoadSceneNow(1);
  Frame();
  auto playing = engine::Services::Get().playback->Playing();
  // Playing lists what sounds at this moment. A single entry means that loading the world several
  // times did not stack the music.
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].clip, "bgm_town");
  EXPECT_TRUE(playing[0].loop);
  EXPECT_EQ(playing[0].group, "BGMVolume");
}

TEST_F(SoundTest, BgmPlayLoopsTheClipAfterTwoSeconds) {
  SoundManager& sound = StartWorld({{"tut0", "1"}});  // no opening music meanwhile
  sound.BGMPlay(sound.bglist[3]);
  // The checks at 1.9 s and 2.1 s stand on either side of the two seconds of delay.
  Run(1.9f);
  EXPECT_EQ(CountPlayed("bgm_boss"), 0);
  Run(0.2f);
  ASSERT_EQ(CountPlayed("bgm_boss"), 1);
  EXPECT_TRUE(engine::Services::Get().playback->Log().back().loop);
  EXPECT_EQ(engine::Services::Get().playback->Log().back().group, "BGMVolume");
}

TEST_F(SoundTest, SlidersSetDecibelsUntilTheNextSceneStart) {
  SoundManager& sound = StartWorld();
  // A slider value v becomes 20 x log10(v) decibels: 0.5 gives about -6.02, and 0.1 gives -20.
  sound.SFXVolume(0.5f);
  sound.BGMVolume(0.1f);
  EXPECT_NEAR(MixerValue("SFXVolumePara"), -6.0206f, 1e-3);
  EXPECT_NEAR(MixerValue("BGMVolumePara"), -20.0f, 1e-3);
  EXPECT_NEAR(std::stof(Stored("sfx")), -6.0206f, 1e-3);
  EXPECT_NEAR(std::stof(Stored("bgm")), -20.0f, 1e-3);
  engine_->LoadSceneNow(1);
  Frame();
  // The new scene sets the mixer from the on/off switches, so the slider's decibels are replaced
  // by 0.5 although they are stored.
  EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), 0.5f);
  EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), 0.5f);
}

TEST_F(SoundTest, SliderBottomIsTheOffValueNotMinusInfinity) {
  SoundManager& sound = StartWorld();
  // The logarithm has no finite value at 0 and none below it, and 0.00001 would give -100 dB. All
  // three must end at -80, the value of the off switch, so that the mixer and the store get a
  // finite number.
  for (float v : {0.0f, -0.5f, 0.00001f}) {
    sound.SFXVolume(v);
    sound.BGMVolume(v);
    EXPECT_FLOAT_EQ(MixerValue("SFXVolumePara"), -80) << v;
    EXPECT_FLOAT_EQ(MixerValue("BGMVolumePara"), -80) << v;
    EXPECT_FLOAT_EQ(std::stof(Stored("sfx")), -80) << v;
    EXPECT_FLOAT_EQ(std::stof(Stored("bgm")), -80) << v;
  }
}

TEST_F(SoundTest, JoystickPlacementIsStoredAndRestored) {
  StartWorld();
  engine::GameObject* joy = engine_->FindObjectWithTag("Joy");
  ASSERT_NE(joy, nullptr);
  engine::UiRect& rect = *joy->GetComponent<engine::UiRect>();
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 300);
  // The option panel starts closed, so it is opened here for its button to take the click.
  engine::ui::FindWidget(*engine_, "Options/OptionPanel")->SetActive(true);
  ASSERT_TRUE(engine::ui::Click(*engine_, "Options/OptionPanel/JoyHigh"));
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 200);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 600);
  EXPECT_EQ(Stored("joyPos"), "1");
  // Moved away by hand, so that OnGo has to bring back the stored place; without this the check
  // would pass even if it did nothing.
  rect.anchoredPosition = {0, 0};
  DoNotDestroy& options = *engine_->FindObjectOfType<DoNotDestroy>();
  options.OnGo();
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 600);
  options.joyPos(0);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 300);
  EXPECT_EQ(Stored("joyPos"), "0");
}

// Components that some scene objects carry and that do nothing.
static_assert(std::is_base_of_v<engine::Component, animatior> && std::is_base_of_v<engine::Component, buton>);

TEST_F(SoundTest, JoystickNotesWhereTheFirstTouchWentDown) {
  StartWorld();
  JoyStickMovement& joystick = JoyStickMovement::Instance();
  EXPECT_EQ(engine_->FindObjectsOfType<JoyStickMovement>().size(), 1u);  // the scene's own
  engine::Input& input = *engine::Services::Get().input;
  input.BeginFrame();
  input.TouchDown(0, 300, 400);
  // A step long enough for physics steps, after which the start point must still be the place
  // where the finger went down.
  engine_->Step(0.05f);  // physics steps run
  EXPECT_FLOAT_EQ(joystick.touchStart.x, 300);
  EXPECT_FLOAT_EQ(joystick.touchStart.y, 400);
  input.BeginFrame();
  input.TouchMove(0, 500, 500);  // a moving finger is not a new start
  engine_->Step(0.05f);
  EXPECT_FLOAT_EQ(joystick.touchStart.x, 300);
}

TEST_F(SoundTest, ClosingTheOptionsHidesThePanelAndFreesTheHero) {
  StartWorld();
  engine::GameObject* panel = engine::ui::FindWidget(*engine_, "Options/OptionPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  PlayerMovement& hero = PlayerMovement::Instance();
  // Set by hand, so that the closing button is what frees the hero.
  hero.dontMove = true;
  ASSERT_TRUE(engine::ui::Click(*engine_, "Options/OptionPanel/Close"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(hero.dontMove);
}

// ---- language widgets ----

struct WidgetWorld {
  // An engine of its own with just these widgets and no scene. It owns the objects that the
  // pointers below refer to, so they are valid as long as this struct lives.
  engine::Engine engine;
  engine::Text* text = nullptr;
  engine::Text* world = nullptr;
  engine::Text* rich = nullptr;
  engine::Image* image = nullptr;

  // Widgets on an object that is switched on afterwards.
  void Build() {
    // The panel stays off until all widgets are complete. Switching it on at the end lets each of
    // them start with its Korean content and its English twin in place.
    engine::GameObject& root = engine.CreateObject("Panel");
    root.SetActive(false);
    text = &AddText<Translator>(root, "Plain", "시작", "Start");
    world = &AddText<TranslatorTMP>(root, "Overhead", "적", "Enemy");
    rich = &AddText<TransUI>(root, "Rich", "<color=red>경고</color>", "<color=red>Warning</color>");
    engine::GameObject& pic = engine.CreateObject("Picture", &root);
    image = &pic.AddComponent<engine::Image>();
    // The Korean picture is set before the swapping component is added, just as AddText sets its
    // text first.
    image->sprite = "banner_ko";
    pic.AddComponent<TransImg>("banner_en");
    root.SetActive(true);
  }
  // W is the swapping component under test; each of them takes the English text and works on the
  // Text of the same object.
  template <class W>
  engine::Text& AddText(engine::GameObject& parent, const char* name, const char* korean, const char* english) {
    engine::GameObject& o = engine.CreateObject(name, &parent);
    engine::Text& t = o.AddComponent<engine::Text>();
    t.text = korean;
    o.AddComponent<W>(english);
    return t;
  }
};

class LanguageWidgetTest : public RecordTest {};

TEST_F(LanguageWidgetTest, EnglishRecordSwapsInTheTwins) {
  SaveStore::SetInt("language", 1);
  WidgetWorld w;
  // The record has to exist before Build switches the panel on, since that is when the widgets
  // look for the language.
  w.engine.CreateObject("PlayerData").AddComponent<PlayerData>();
  w.Build();
  EXPECT_EQ(w.text->text, "Start");
  EXPECT_EQ(w.world->text, "Enemy");
  EXPECT_EQ(w.rich->text, "<color=red>Warning</color>");
  EXPECT_EQ(w.image->sprite, "banner_en");
}

TEST_F(LanguageWidgetTest, KoreanKeepsTheAuthoredContentAndNothingSwitchesBack) {
  WidgetWorld w;
  PlayerData& record = w.engine.CreateObject("PlayerData").AddComponent<PlayerData>();
  w.Build();
  EXPECT_EQ(w.text->text, "시작");
  EXPECT_EQ(w.rich->text, "<color=red>경고</color>");
  EXPECT_EQ(w.image->sprite, "banner_ko");

  // A changed language does not reach widgets already on screen by itself here: the panel is
  // switched off and on, and the swap happens as it comes back.
  record.language = 1;
  engine::GameObject* panel = w.engine.FindObject("Panel");
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(w.text->text, "Start");
  record.language = 0;
  panel->SetActive(false);
  panel->SetActive(true);
  // The swap goes one way. The English text has replaced the Korean one, and switching the panel
  // on in Korean does not restore it.
  EXPECT_EQ(w.text->text, "Start");
}

TEST_F(LanguageWidgetTest, WithoutARecordTheStoredLanguageCounts) {
  SaveStore::SetInt("language", 1);
  WidgetWorld w;
  w.Build();
  EXPECT_EQ(w.text->text, "Start");
  // The search includes inactive objects: the widget read the stored language without creating a
  // record on the way.
  EXPECT_EQ(w.engine.FindObjectOfType<PlayerData>(true), nullptr);  // none was made for it
}

}  // namespace
}  // namespace game::testing
