#include "campaign/story/scripts/StoryScriptsPart.h"

#include <map>
#include <set>

#include "campaign/Places.h"
#include "campaign/TutorialMgr.h"
#include "campaign/map/MapScore.h"
#include "campaign/story/GivesWay.h"
#include "campaign/story/StoryScripts.h"
#include "campaign/story/scripts/StoryLines.h"
#include "campaign/story/scripts/StoryScenes.h"
#include "core/hud/Widgets.h"
#include "core/sound/SoundClips.h"
#include "platform/render/look.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

// The opening's pieces stand within 500 units of the town's middle, at most
// 100 units a side, at most 64 to a field (data/README.md).
constexpr IntRange kInTown{.min = -500, .max = 500};
constexpr IntRange kSide{.min = 1, .max = 100};
constexpr IntRange kIndex{.min = 0, .max = 63};

using engine::GameObject;
using engine::Vec2;

// The director's fields the opening's table fills: single objects, and the
// lists (one object a row).
const std::set<std::string, std::less<>> kSingles = {"mine", "tutMons", "fire", "power", "oldman", "up", "startpoint"};
const std::set<std::string, std::less<>> kLists = {"lights", "lights2", "startAlarm"};

// The HUD's currency rows and its top buttons, which the opening hides as
// one group (each keeps its own switch: a button shown only at some
// difficulty stays as it was).
constexpr const char* kGoldRows[] = {"goldIcon",   "ShowGold",         "goldGet",   "gemIcon",
                                     "ShowGem",    "gemGet",           "energyIcon", "ShowEnergy",
                                     "energyForestIcon", "ShowEnergyForest", "energyTxt", "energyTxtForest",
                                     "PlayerExpBar", "PlayerLvTxt",    "totalTxt",  "soonTxt",
                                     "BuffBtn",    "DiffBtn",          "GemBtn"};

// The HUD's groups of buttons that lie under the story's boxes: the town's
// menu column and the fight buttons.
constexpr const char* kUnderTheBoxes[] = {"HubMenu", "HeroButtons"};

// A child of `parent` by name, switched on or not.
GameObject* ChildNamed(GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.transform.childCount(); ++i) {
    GameObject& child = parent.transform.GetChild(i)->gameObject();
    if (child.name() == name) return &child;
  }
  return nullptr;
}

// A box's text: inside its frame, under the speaker's label along its top,
// beside the portrait at one end (`towards` moves it off that end).
engine::Text& BoxText(engine::Engine& e, const char* name, GameObject& box, float fontSize, float towards) {
  GameObject& inner = widgets::Widget(e, name, box, {0.5f, 0.5f}, {0, 0});
  engine::UiRect& rect = *inner.GetComponent<engine::UiRect>();
  rect.Stretch();
  rect.sizeDelta = {-320, -110};
  rect.anchoredPosition = {towards, -25};
  engine::Text& text = inner.AddComponent<engine::Text>();
  text.fontSize = fontSize;
  text.raycastTarget = false;
  return text;
}

GameObject& Box(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, engine::Color color) {
  GameObject& o = widgets::Widget(e, name, parent, anchor, size);
  o.AddComponent<engine::Image>().color = color;
  return o;
}

engine::Look::Shape ShapeOf(const std::string& name) {
  if (name == "box") return engine::Look::Shape::Box;
  if (name == "ring") return engine::Look::Shape::Ring;
  return engine::Look::Shape::Disc;
}

void Dress(GameObject& o, const OpeningPiece& piece) {
  if (piece.shape == "-") return;
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = ShapeOf(piece.shape);
  look.color = piece.color;
  look.width = piece.width;
  look.depth = piece.depth;
  look.order = 5;
}

}  // namespace

OpeningLayout OpeningLayout::Parse(const DataTable& table) {
  OpeningLayout layout;
  std::map<std::string, int, std::less<>> next;  // list field -> its next index
  for (const DataTable::Row& row : table.rows()) {
    OpeningPiece piece;
    piece.field = row.Text("field");
    piece.index = row.Int("index", kIndex);
    piece.at = {static_cast<float>(row.Int("x", kInTown)), 0, static_cast<float>(row.Int("z", kInTown))};
    piece.shape = row.OneOf("shape", {"disc", "box", "ring", "-"});
    piece.width = static_cast<float>(row.Int("width", kSide));
    piece.depth = static_cast<float>(row.Int("depth", kSide));
    piece.line = row.line();
    const bool single = kSingles.contains(piece.field);
    if (!single && !kLists.contains(piece.field)) row.Fail("unknown field '" + piece.field + "'");
    piece.color = piece.shape == "-" ? engine::Color::White() : row.Colour("color");
    // A single field's rows are the pieces of one object (the first places it).
    int& expected = next[piece.field];
    if (piece.index != expected)
      row.Fail("'" + piece.field + "' " + std::to_string(piece.index) + " where " + std::to_string(expected) +
               " comes next");
    ++expected;
    layout.pieces_.push_back(std::move(piece));
  }
  const int last = table.lastLine();
  for (const std::string& field : kSingles)
    if (!next.contains(field)) table.Fail(last, "no row for '" + field + "'");
  if (static_cast<size_t>(next["lights"]) < kMinLights)
    table.Fail(last, "the opening puts out at least " + std::to_string(kMinLights) + " lights");
  if (static_cast<size_t>(next["startAlarm"]) < kMinStartAlarms)
    table.Fail(last, "the opening shows at least " + std::to_string(kMinStartAlarms) + " start markers");
  if (next["lights2"] < 1) table.Fail(last, "no row for 'lights2'");
  return layout;
}

OpeningLayout OpeningLayout::Load(const std::filesystem::path& file) { return Parse(DataTable::Load(file)); }

std::filesystem::path OpeningLayout::DefaultFile() { return DataDir() / "opening.tsv"; }

const OpeningLayout& OpeningLayout::Shipped() {
  static const OpeningLayout layout = Load(DefaultFile());
  return layout;
}

DataProblems OpeningLayout::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

void BuildStoryOverlay(engine::Engine& e, GameObject& hud, TutorialMgr& d) {
  // The root covers the screen with a light shade and takes the taps, so
  // that a tap that advances a line never reaches the HUD's buttons.
  GameObject& self = e.CreateObject("StoryOverlay", &hud);
  self.AddComponent<engine::UiRect>().Stretch();
  self.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};

  // The two boxes hold everything of theirs inside their frames (the
  // speaker's label on the top strip, the portrait at one end), so that
  // nothing of them lies over the HUD's buttons or the run's clock lines: the
  // monologue box low, the hero's portrait at its left; the dialogue box
  // under the clock lines, the speaker's portrait at its right.
  GameObject& mono = Box(e, "Mono", self, {0.5f, 0.17f}, {1000, 340}, {0.05f, 0.05f, 0.1f, 1});
  engine::Text& slotMono = BoxText(e, "SlotMono", mono, 40, 110);
  GameObject& boy = Box(e, "Boy", mono, {0, 0.5f}, {180, 220}, {0.35f, 0.55f, 0.85f, 1});
  boy.GetComponent<engine::UiRect>()->anchoredPosition = {115, 0};
  widgets::Label(e, "BoyFace", boy, "", 30);
  GameObject& monoName = widgets::Widget(e, "MonoName", mono, {0.5f, 1}, {640, 60}, {110, -40});
  engine::Text& monoLabel = monoName.AddComponent<engine::Text>();
  monoLabel.fontSize = 38;
  monoLabel.raycastTarget = false;
  monoLabel.color = {1.0f, 0.85f, 0.4f, 1};
  monoLabel.text = StoryLines::Shipped().Label(StoryLines::kHero)->korean;
  monoName.SetActive(false);

  GameObject& dia = Box(e, "Dia", self, {0.5f, 0.655f}, {1000, 340}, {0.1f, 0.06f, 0.06f, 1});
  engine::Text& slotDia = BoxText(e, "SlotDia", dia, 40, -110);
  GameObject& diaImage = Box(e, "DiaImage", dia, {1, 0.5f}, {180, 220}, {0.75f, 0.72f, 0.6f, 1});
  diaImage.GetComponent<engine::UiRect>()->anchoredPosition = {-115, 0};
  GameObject& diaLabel = widgets::Widget(e, "DiaName", dia, {0.5f, 1}, {640, 60}, {-110, -40});
  engine::Text& diaName = diaLabel.AddComponent<engine::Text>();
  diaName.fontSize = 38;
  diaName.raycastTarget = false;
  diaName.color = {1.0f, 0.5f, 0.45f, 1};
  diaLabel.SetActive(false);

  mono.SetActive(false);
  dia.SetActive(false);
  self.SetActive(false);

  d.self = &self;
  d.mono = &mono;
  d.slotMono = &slotMono;
  d.monoName = &monoName;
  d.boy = &boy;
  d.dia = &dia;
  d.slotDia = &slotDia;
  d.diaName = &diaName;
  d.diaImage = &diaImage;
  // The quest caption lies where the monologue box is, the HUD's button
  // columns under the ends of both boxes (the overlay takes their taps while a
  // line plays): they give way while a line plays and are back, as they were,
  // after.
  if (GameObject* caption = d.ing.get()) caption->AddComponent<GivesWay>().over = &self;
  for (const char* group : kUnderTheBoxes)
    if (GameObject* o = e.FindObject(group)) o->AddComponent<GivesWay>().over = &self;
}

void BuildOpeningObjects(engine::Engine& e, TutorialMgr& d, const OpeningLayout& layout) {
  GameObject& root = e.CreateObject("Opening");
  std::map<std::string, GameObject*, std::less<>> singles;
  for (const OpeningPiece& piece : layout.pieces()) {
    // "lights3", "startAlarm1"; the lamps "lights2_0" ...
    const std::string name = piece.field + (piece.field == "lights2" ? "_" : "") + std::to_string(piece.index);
    if (kLists.contains(piece.field)) {
      GameObject& o = e.CreateObject(name, &root);
      o.transform.SetPosition(piece.at);
      Dress(o, piece);
      TutorialMgr::Objects& list =
          piece.field == "lights" ? d.lights : piece.field == "lights2" ? d.lights2 : d.startAlarm;
      list.push_back(&o);
      continue;
    }
    GameObject*& single = singles[piece.field];
    GameObject& o = e.CreateObject(single == nullptr ? piece.field : name, single ? single : &root);
    o.transform.SetPosition(piece.at);
    Dress(o, piece);
    if (single == nullptr) single = &o;
  }
  d.mine = singles["mine"];
  d.tutMons = singles["tutMons"];
  d.fire = singles["fire"];
  d.power = singles["power"];
  d.oldman = singles["oldman"];
  d.up = singles["up"];
  d.startpoint = singles["startpoint"];
  // What the opening shows on its way is hidden until then; the lights and
  // the lamps burn, and the power waits at the start point.
  for (GameObject* o : {singles["mine"], singles["tutMons"], singles["fire"], singles["oldman"], singles["up"]})
    if (o) o->SetActive(false);
  for (const TutorialMgr::Object& marker : d.startAlarm)
    engine::ShowIfAlive(marker, false);
}

void RegisterStoryScenes() {
  StoryScripts& table = StoryScripts::Shipped();
  table.Register("Tutorial0", Tutorial0);
  table.Register("Tutorial1", Tutorial1);
  table.Register("Tutorial2", Tutorial2);
  table.Register("Tutorial3", Tutorial3);
  table.Register("Tutorial5", Tutorial5);
  table.Register("Tutorial11", Tutorial11);
  table.Register("Tutorial15", Tutorial15);
  table.Register("Tutorial16", Tutorial16);
  table.Register("Tutorial18", Tutorial18);
  table.Register("Tutorial20", Tutorial20);
  table.Register("Tutorial21", Tutorial21);
  table.Register("Tutorial23", Tutorial23);
  table.Register("Tutorial25", Tutorial25);
  table.Register("Tutorial31", Tutorial31);
  table.Register("Tutorial36", Tutorial36);
  table.Register("Tutorial41", Tutorial41);
  table.Register("Tutorial45", Tutorial45);
  table.Register("TutorialBoss", TutorialBoss);
  table.Register("TutorialBoss2", TutorialBoss2);
  table.Register("TutorialBoss3", TutorialBoss3);
}

void BuildStoryScenesPart(engine::Engine& e) {
  TutorialMgr& d = TutorialMgr::Instance();
  StoryLines::Shipped().FillDirector(d);
  const SoundClips& sounds = SoundClips::Shipped();
  d.click = sounds.Clip("click");
  d.lightOff = sounds.Clip("lightOff");
  d.lighton = sounds.Clip("lighton");
  d.water = sounds.Clip("water");
  d.shake = sounds.Clip("shake");

  if (GameObject* hud = e.FindObject("HUD")) {
    // The currency rows as one group the opening can hide; the group fills
    // the HUD, so they keep their places.
    GameObject& golds = e.CreateObject("Golds", hud);
    golds.AddComponent<engine::UiRect>().Stretch();
    for (const char* row : kGoldRows)
      if (GameObject* o = ChildNamed(*hud, row)) o->transform.SetParent(&golds.transform, false);
    d.golds = &golds;
    BuildStoryOverlay(e, *hud, d);
  }
  d.options = e.FindObject("OptionBtn");
  d.buttons = e.FindObject("HeroButtons");
  // The map shortcut with the travel button (the town's own group of them).
  d.lowers = MapScore::Instance().menu;
  BuildOpeningObjects(e, d, OpeningLayout::Shipped());
  RegisterStoryScenes();
}

}  // namespace game
