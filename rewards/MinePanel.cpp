/*
 * Builds the mine's canvas, made of the main panel, the hire and gear popups and the crew page,
 * and stores the parts that change in Miner's public fields. Clicks run through MineButton into
 * Miner's methods. BuildMinePanelPart calls the four builders, then connects the mine to the
 * outside: an opener and two closers in State().panels, and a hook on the ad service that runs
 * DoubleFinish.
 */
#include "rewards/MinePanel.h"

#include <string>

#include "core/ads/AdmobManager.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/canvas.h"
#include "rewards/Miner.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Button;
using widgets::Line;
using widgets::Picture;

constexpr engine::Color kWhite{1, 1, 1, 1};
// The popups hide the panel under them whole.
constexpr engine::Color kPopup{0.07f, 0.07f, 0.1f, 1};

// A button that calls `what` on the mine while it lives.
template <typename F>
engine::Button& MineButton(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                           const TextPair& label, Miner& mine, F what) {
  engine::Button& button = Button(e, name, parent, anchor, size, label);
  // The listener holds a Ref, so a click after the mine is gone finds null and does nothing.
  engine::Ref<Miner> self = &mine;
  button.AddListener([self, what] {
    if (Miner* m = self.get()) what(*m);
  });
  return button;
}

// Sprite("mine.tool", 2) gives "mine.tool2". For tools and effects the index is the piece number,
// the same one that Choice takes.
std::string Sprite(const char* family, int i) { return std::string(family) + std::to_string(i); }

void BuildHirePopup(engine::Engine& e, Miner& mine, GameObject& canvas) {
  GameObject& popup = widgets::Panel(e, "MinerAddPop", canvas, {860, 620}, false);
  popup.GetComponent<engine::Image>()->color = kPopup;
  mine.addPop = &popup;
  Line(e, "Title", popup, {0.5f, 0.85f}, {760, 80}, 46, "mine.hire"_text);
  Line(e, "PriceLabel", popup, {0.5f, 0.64f}, {760, 64}, 36, "mine.hire_price"_text);
  Picture(e, "GemIcon", popup, {0.36f, 0.47f}, {72, 72}, kWhite).sprite = "mine.gem";
  // Created blank beside the gem icon; reqGem gives Miner the line to write the price in.
  mine.reqGem = &Line(e, "ReqGem", popup, {0.58f, 0.47f}, {300, 80}, 52);
  MineButton(e, "Add", popup, {0.3f, 0.18f}, {340, 120}, "mine.hire_button"_text, mine, [](Miner& m) { m.Add(); });
  MineButton(e, "AddClose", popup, {0.7f, 0.18f}, {340, 120}, "mine.cancel"_text, mine,
             [](Miner& m) { m.AddClose(); });
}

void BuildGearPopup(engine::Engine& e, Miner& mine, GameObject& canvas) {
  GameObject& popup = widgets::Panel(e, "AxePop", canvas, {1000, 1240}, false);
  popup.GetComponent<engine::Image>()->color = kPopup;
  mine.axePop = &popup;
  Line(e, "Title", popup, {0.5f, 0.94f}, {800, 80}, 48, "mine.gear"_text);
  static const TextPair* const kNames[Miner::kPieces] = {&"mine.piece0"_text, &"mine.piece1"_text,
                                                         &"mine.piece2"_text, &"mine.piece3"_text,
                                                         &"mine.piece4"_text};
  // The pieces stand at x = 0.1, 0.3, 0.5, 0.7 and 0.9: on the popup 1000 wide that is 200 apart,
  // 20 more than a button's width. The step fits five, so raising kPieces needs a new step and
  // more entries in kNames, where a missing one would be a null dereferenced below.
  for (int i = 0; i < Miner::kPieces; ++i) {
    const std::string name = "Piece" + std::to_string(i);
    const float x = 0.1f + 0.2f * static_cast<float>(i);
    // The button has no words of its own: the tool picture is added as its child, and the name
    // stands under it as a separate line of the popup.
    engine::Button& piece = MineButton(e, name.c_str(), popup, {x, 0.78f}, {180, 180}, TextPair{"", ""}, mine,
                                       [i](Miner& m) { m.Choice(i); });
    Picture(e, "Tool", piece.gameObject(), {0.5f, 0.5f}, {140, 140}, kWhite).sprite = Sprite("mine.tool", i);
    Line(e, "Name", popup, {x, 0.66f}, {190, 90}, 26, *kNames[i]);
  }
  // Made before the picture so that it lies behind it. Both share one anchor, and the picture's
  // 160 inside 200 leaves a border of 20 on each side.
  GameObject& frame = widgets::Widget(e, "EffFrame", popup, {0.5f, 0.48f}, {200, 200});
  frame.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 1};
  engine::Image& effect = Picture(e, "EffImg2", popup, {0.5f, 0.48f}, {160, 160}, kWhite);
  effect.sprite = Sprite("mine.eff", 0);
  mine.effImg2 = &effect;
  mine.req = &Line(e, "Req", popup, {0.5f, 0.3f}, {900, 200}, 32);
  MineButton(e, "Buy", popup, {0.18f, 0.1f}, {310, 120}, "mine.buy"_text, mine, [](Miner& m) { m.Buy(); });
  MineButton(e, "Change", popup, {0.5f, 0.1f}, {310, 120}, "mine.use"_text, mine, [](Miner& m) { m.Change(); });
  engine::Button& give = MineButton(e, "AxeGive", popup, {0.82f, 0.1f}, {310, 120}, "mine.hand_over"_text, mine,
                                    [](Miner& m) { m.Axe(); });
  if (engine::Text* label = widgets::ButtonLabel(give)) label->fontSize = 32;
  MineButton(e, "AxeClose", popup, {0.93f, 0.94f}, {100, 100}, TextPair{"X", "X"}, mine,
             [](Miner& m) { m.AxeClose(); });
}

// The miners at work: the gear in use and the hired miners.
void BuildCrewPage(engine::Engine& e, Miner& mine, GameObject& canvas) {
  GameObject& page = widgets::Panel(e, "MineCrew", canvas, {900, 760}, false);
  page.GetComponent<engine::Image>()->color = kPopup;
  mine.popSelf = &page;
  Line(e, "Title", page, {0.5f, 0.9f}, {700, 80}, 46, "mine.crew"_text);
  MineButton(e, "CrewClose", page, {0.92f, 0.9f}, {100, 100}, TextPair{"X", "X"}, mine,
             [](Miner& m) { m.CrewClose(); });
  Line(e, "ToolLabel", page, {0.5f, 0.74f}, {700, 60}, 34, "mine.crew.tool"_text);
  GameObject& frame = widgets::Widget(e, "ToolFrame", page, {0.5f, 0.52f}, {280, 280});
  frame.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 1};
  engine::Image& tool = Picture(e, "ToolStart", page, {0.5f, 0.52f}, {200, 200}, kWhite);
  tool.sprite = Sprite("mine.tool", 0);
  mine.toolStart = &tool;
  // Icon i is centred at 0.14 + 0.144 * i, so i = 5 stands at 0.86, as far from the right edge as
  // the first is from the left. One more would fall at 1.004, outside the page.
  for (int i = 0; i < Miner::kIcons; ++i) {
    const std::string name = "StartIcon" + std::to_string(i);
    engine::Image& icon = Picture(e, name.c_str(), page, {0.14f + 0.144f * static_cast<float>(i), 0.2f},
                                  {110, 110}, kWhite);
    icon.sprite = "mine.minerOff";
    mine.startCnt[static_cast<size_t>(i)] = &icon;
  }
}

void BuildPanel(engine::Engine& e, Miner& mine, GameObject& canvas) {
  GameObject& panel = widgets::Panel(e, "MinePop", canvas, widgets::kScreen, false);
  mine.pop = &panel;
  Line(e, "Title", panel, {0.5f, 0.955f}, {700, 90}, 56, "mine.title"_text);
  MineButton(e, "MineClose", panel, {0.92f, 0.955f}, {110, 110}, TextPair{"X", "X"}, mine,
             [](Miner& m) { m.close(); });

  GameObject& frame = widgets::Widget(e, "ToolFrame", panel, {0.36f, 0.8f}, {280, 280});
  frame.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.3f, 1};
  engine::Image& tool = Picture(e, "ToolImg", panel, {0.36f, 0.8f}, {240, 240}, kWhite);
  tool.sprite = Sprite("mine.tool", 0);
  mine.toolImg = &tool;
  engine::Image& effect = Picture(e, "EffImg", panel, {0.66f, 0.8f}, {180, 180}, kWhite);
  effect.sprite = Sprite("mine.eff", 0);
  mine.effImg = &effect;

  for (int i = 0; i < Miner::kIcons; ++i) {
    const std::string name = "MinerIcon" + std::to_string(i);
    engine::Image& icon = Picture(e, name.c_str(), panel, {0.22f + 0.112f * static_cast<float>(i), 0.665f},
                                  {104, 104}, kWhite);
    icon.sprite = "mine.minerOff";
    mine.minerCnt[static_cast<size_t>(i)] = &icon;
  }
  mine.minerOn = "mine.minerOn";
  // Miner gets the sprite names by piece number, so it can change a picture by assigning a string.
  // The same helper made the starting sprites above, so those match entry 0.
  for (int i = 0; i < Miner::kPieces; ++i) {
    mine.tool[static_cast<size_t>(i)] = Sprite("mine.tool", i);
    mine.eff[static_cast<size_t>(i)] = Sprite("mine.eff", i);
  }

  mine.energyTxt = &Line(e, "EnergyTxt", panel, {0.5f, 0.575f}, {1000, 70}, 38);
  mine.timeStart = &Line(e, "TimeStart", panel, {0.5f, 0.51f}, {600, 100}, 72);
  // The badge is built hidden, and mine.max lets Miner show it. Its text is a plain literal, not a
  // language pair.
  GameObject& cap = widgets::Widget(e, "Max", panel, {0.83f, 0.51f}, {150, 80});
  cap.AddComponent<engine::Image>().color = {0.75f, 0.15f, 0.1f, 1};
  widgets::Label(e, "Text", cap, "MAX", 40);
  cap.SetActive(false);
  mine.max = &cap;
  mine.minerNow = &Line(e, "MinerNow", panel, {0.5f, 0.44f}, {1000, 60}, 34);
  mine.axeNow = &Line(e, "AxeNow", panel, {0.5f, 0.4f}, {1000, 60}, 34);
  mine.levNow = &Line(e, "LevNow", panel, {0.5f, 0.36f}, {1000, 60}, 34);

  MineButton(e, "Collect", panel, {0.28f, 0.24f}, {440, 140}, "mine.collect"_text, mine,
             [](Miner& m) { m.Finish(); });
  engine::Button& twice = MineButton(e, "DoubleAd", panel, {0.72f, 0.24f}, {440, 140}, "mine.double"_text, mine,
                                     [](Miner& m) { m.Double(); });
  // The ad first: the request is made while the panel still stands.
  twice.AddListener([] {
    AdmobManager::Instance().OffAd();
  });
  MineButton(e, "Hire", panel, {0.28f, 0.11f}, {440, 140}, "mine.hire"_text, mine, [](Miner& m) { m.AddPop(); });
  MineButton(e, "Gear", panel, {0.72f, 0.11f}, {440, 140}, "mine.gear"_text, mine, [](Miner& m) { m.AxePop(); });
  MineButton(e, "Crew", panel, {0.87f, 0.8f}, {240, 120}, "mine.crew"_text, mine, [](Miner& m) { m.CrewPop(); });
}

}  // namespace

void BuildMinePanelPart(engine::Engine& e) {
  Miner& mine = Miner::Instance();
  GameObject& canvas = e.CreateObject("MineCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 19;
  // The main panel comes first: the popups are its siblings on the same canvas, so creation order
  // is what puts them over it.
  BuildPanel(e, mine, canvas);
  BuildHirePopup(e, mine, canvas);
  BuildGearPopup(e, mine, canvas);
  BuildCrewPage(e, mine, canvas);

  // The callbacks below are stored in the game state and the ad service, neither tied to the
  // mine's lifetime, so each goes through a Ref and checks it.
  engine::Ref<Miner> self = &mine;
  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kMine, [self] {
    if (Miner* m = self.get()) m->Go2(1);
  });
  levels.AddPanelCloser([self] {
    if (Miner* m = self.get(); m != nullptr && m->Shown()) m->close();
  });
  // Each popup is closed through its own Miner method and only while active, so no close method
  // runs for one that is not open. All three are tested, not just the first found open.
  levels.AddPopupCloser([self] {
    Miner* m = self.get();
    if (m == nullptr) return;
    if (engine::GameObject* p = m->axePop.get(); p != nullptr && p->activeSelf()) m->AxeClose();
    if (engine::GameObject* p = m->addPop.get(); p != nullptr && p->activeSelf()) m->AddClose();
    if (engine::GameObject* p = m->popSelf.get(); p != nullptr && p->activeSelf()) m->CrewClose();
  });
  // The hook is set only if the ad manager already exists, so the manager has to be there before
  // this part is built. With the mine gone the hook answers false; otherwise it passes on
  // DoubleFinish's result.
  if (AdmobManager* ads = e.FindObjectOfType<AdmobManager>()) {
    ads->mineDouble = [self] {
      Miner* m = self.get();
      return m != nullptr && m->DoubleFinish();
    };
  }
}

}  // namespace game
