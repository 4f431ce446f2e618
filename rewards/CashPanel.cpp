/*
 * Builds the gem shop's canvas and hands it to the Cash component: the builders create the widgets
 * and store the changeable ones in Cash's public fields, so Cash can fill texts and switch objects
 * without looking them up. Clicks go the other way, through a listener into a Cash method.
 * BuildCashPanelPart makes the panel, then the three tabs, then their contents, and last registers
 * the opener and closers through which State().panels drives the shop.
 */
#include "rewards/CashPanel.h"

#include <string>

#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "rewards/Cash.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Line;

// The mine's canvas uses 19 as well, so sort order alone puts neither panel over the other.
constexpr int kSortOrder = 19;

// The click looks up the existing Cash and does nothing when there is none. `what` is copied into
// the listener and runs long after the builder has returned, so it must capture by value.
template <typename F>
engine::Button& ShopButton(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                           const TextPair& label, F what) {
  engine::Button& button = widgets::Button(e, name, parent, anchor, size, label);
  button.AddListener([what] {
    if (Cash* c = engine::FindExisting<Cash>()) what(*c);
  });
  return button;
}

GameObject& Tab(engine::Engine& e, const char* name, GameObject& panel) {
  GameObject& tab = widgets::Widget(e, name, panel, {0.5f, 0.44f}, {1000, 1360});
  tab.SetActive(false);
  return tab;
}

void BuildPackages(engine::Engine& e, Cash& cash, GameObject& tab) {
  cash.isBuy0 = &Line(e, "IsBuy0", tab, {0.5f, 0.95f}, {900, 70}, 36);
  cash.isBuy1 = &Line(e, "IsBuy1", tab, {0.5f, 0.89f}, {900, 70}, 36);
  cash.isBuy2 = &Line(e, "IsBuy2", tab, {0.5f, 0.83f}, {900, 70}, 36);
  Line(e, "Note", tab, {0.5f, 0.75f}, {900, 90}, 28, "cash.packages_note"_text);
  Line(e, "Memory", tab, {0.5f, 0.66f}, {900, 70}, 36, "cash.ms.title"_text);
  // Labels only: the click passes the index, not the level, so the button marked Lv 15 calls
  // LevelAch(5).
  static const char* const kLevels[Cash::kMilestones] = {"2", "4", "6", "8", "10", "15", "20", "25", "30", "35"};
  // Two rows of five. For n = 7 the column is 7 % 5 = 2, so x = 0.14 + 0.36 = 0.5, and y = 0.44.
  // There is no third row: an eleventh button would land on n = 5.
  for (int n = 0; n < Cash::kMilestones; ++n) {
    const float x = 0.14f + 0.18f * static_cast<float>(n % 5);
    const float y = n < 5 ? 0.56f : 0.44f;
    const std::string name = "LevelAch" + std::to_string(n);
    const std::string label = std::string("Lv ") + kLevels[n];
    // Square, as the slot frame they are drawn in (stretched wide, its inner lines ran across the label).
    ShopButton(e, name.c_str(), tab, {x, y}, {140, 140}, TextPair{label, label}, [n](Cash& c) { c.LevelAch(n); });
  }
}

void BuildGems(engine::Engine& e, Cash& cash, GameObject& tab) {
  // The free claims, each with its status.
  ShopButton(e, "FreeGem", tab, {0.27f, 0.94f}, {440, 110}, "cash.free_gems"_text, [](Cash& c) { c.ActivateGem(); });
  ShopButton(e, "FreeKey", tab, {0.73f, 0.94f}, {440, 110}, "cash.free_key"_text, [](Cash& c) { c.ActivateKey(); });
  cash.keyTime = &Line(e, "KeyTime", tab, {0.73f, 0.88f}, {440, 56}, 28);
  ShopButton(e, "FreeItem", tab, {0.27f, 0.81f}, {440, 110}, "cash.free_item"_text, [](Cash& c) { c.ActivateItem(); });
  cash.itemTime = &Line(e, "ItemTime", tab, {0.27f, 0.75f}, {440, 56}, 28);
  engine::Button& gold = widgets::Button(e, "FreeGold", tab, {0.73f, 0.81f}, {440, 110}, "cash.free_gold"_text);
  gold.AddListener([] { AdmobManager::Instance().GoldAd(); });
  engine::Text& goldTime = Line(e, "GoldTime", tab, {0.73f, 0.75f}, {440, 56}, 28);
  // The gold countdown belongs to the ad service, not to Cash, and is linked only if an
  // AdmobManager already exists when this part is built.
  if (AdmobManager* ads = engine::Engine::Current().FindObjectOfType<AdmobManager>()) ads->goldAdTime = &goldTime;

  // What gems buy.
  struct Buy {
    const char* name;
    const TextPair& label;
    float x, y, value;
    int kind;  // 0 gold, 1 tokens, 2 stones
  };
  // The value goes unchanged to Gold or Char; itemPtGet takes no argument, so the stones' 0 is
  // unused. A row of any other kind would give a button that does nothing.
  const Buy buys[] = {
      {"Gold0", "cash.buy.gold0"_text, 0.27f, 0.62f, 8000, 0},  {"Char0", "cash.buy.char0"_text, 0.73f, 0.62f, 10, 1},
      {"Gold1", "cash.buy.gold1"_text, 0.27f, 0.53f, 22000, 0}, {"Char1", "cash.buy.char1"_text, 0.73f, 0.53f, 28, 1},
      {"Gold2", "cash.buy.gold2"_text, 0.27f, 0.44f, 96000, 0}, {"Char2", "cash.buy.char2"_text, 0.73f, 0.44f, 120, 1},
      {"ItemPt", "cash.buy.stones"_text, 0.5f, 0.33f, 0, 2},
  };
  for (const Buy& b : buys) {
    // Copied out of the row because the table is local and gone by the time of a click. Gold1, for
    // example, ends as c.Gold(22000).
    const float value = b.value;
    const int kind = b.kind;
    engine::Button& button = ShopButton(e, b.name, tab, {b.x, b.y}, {460, 110}, b.label, [value, kind](Cash& c) {
      if (kind == 0) c.Gold(value);
      if (kind == 1) c.Char(value);
      if (kind == 2) c.itemPtGet();
    });
    if (engine::Text* label = widgets::ButtonLabel(button)) label->fontSize = 30;
  }
}

void BuildSpecials(engine::Engine& e, Cash& cash, GameObject& tab, GameObject& panel) {
  Line(e, "RemainLabel", tab, {0.35f, 0.9f}, {600, 70}, 34, "cash.remain"_text);
  cash.remain = &Line(e, "Remain", tab, {0.82f, 0.9f}, {200, 70}, 40);
  Line(e, "Remain2Label", tab, {0.35f, 0.82f}, {600, 70}, 34, "cash.remain2"_text);
  cash.remain2 = &Line(e, "Remain2", tab, {0.82f, 0.82f}, {200, 70}, 40);
  struct Draw {
    const char* name;
    const TextPair& label;
    float x, y;
    void (Cash::*buy)();
  };
  const Draw draws[] = {
      {"ItemBasic", "cash.draw.basic"_text, 0.27f, 0.68f, &Cash::itemBasic},
      {"ItemSup", "cash.draw.sup"_text, 0.73f, 0.68f, &Cash::itemSup},
      {"ItemBasicTen", "cash.draw.basic_ten"_text, 0.27f, 0.58f, &Cash::itemBasicMultiple},
      {"ItemSupTen", "cash.draw.sup_ten"_text, 0.73f, 0.58f, &Cash::itemSupMultiple},
  };
  for (const Draw& d : draws) {
    void (Cash::*buy)() = d.buy;
    engine::Button& button = ShopButton(e, d.name, tab, {d.x, d.y}, {470, 110}, d.label, [buy](Cash& c) { (c.*buy)(); });
    if (engine::Text* label = widgets::ButtonLabel(button)) label->fontSize = 30;
  }
  ShopButton(e, "ChanceOpen", tab, {0.5f, 0.48f}, {400, 110}, "cash.chance"_text, [](Cash& c) { c.chanceOpen(); });
  const TextPair* const eggs[] = {&"cash.egg0"_text, &"cash.egg1"_text, &"cash.egg2"_text};
  // x comes to 0.18, 0.5 and 0.82: 320 apart on the tab 1000 wide, leaving 10 between buttons 310
  // wide. The index is also the argument of Cash::Element, so the labels must keep its egg order.
  for (int egg = 0; egg < 3; ++egg) {
    const std::string name = "Egg" + std::to_string(egg);
    const float x = 0.18f + 0.32f * static_cast<float>(egg);
    engine::Button& button = ShopButton(e, name.c_str(), tab, {x, 0.37f}, {310, 140}, *eggs[egg],
                                        [egg](Cash& c) { c.Element(egg); });
    if (engine::Text* label = widgets::ButtonLabel(button)) label->fontSize = 30;
  }
  // The reveal: the spirit's picture, hidden until an egg gave one.
  GameObject& eff = widgets::Widget(e, "Eff", tab, {0.5f, 0.17f}, {260, 260});
  // Must stay the first child of Eff, which is where Cash expects the spirit's picture.
  widgets::Picture(e, "Spirit", eff, {0.5f, 0.5f}, {240, 240}, {1, 1, 1, 1});
  eff.SetActive(false);
  cash.Eff = &eff;
  // A child of the panel, not of the tab, so switching the tab off does not by itself hide the
  // odds.
  GameObject& chance = widgets::Panel(e, "Chance", panel, {900, 900}, false);
  chance.GetComponent<engine::Image>()->color = widgets::kPopupColor;
  Line(e, "Title", chance, {0.5f, 0.88f}, {700, 90}, 44, "cash.chance"_text);
  Line(e, "Odds", chance, {0.5f, 0.5f}, {820, 560}, 30, "cash.chance.text"_text);
  ShopButton(e, "ChanceOff", chance, {0.5f, 0.1f}, {300, 110}, "mine.cancel"_text, [](Cash& c) { c.chanceOff(); });
  cash.chance = &chance;
}

}  // namespace

void BuildCashPanelPart(engine::Engine& e) {
  Cash& cash = Cash::Instance();
  GameObject& canvas = e.CreateObject("CashCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  GameObject& panel = widgets::Panel(e, "CashShop", canvas, {1040, 1720}, false);
  panel.GetComponent<engine::Image>()->color.a = 1;
  cash.shop = &panel;
  Line(e, "Title", panel, {0.5f, 0.955f}, {700, 90}, 52, "cash.title"_text);
  engine::Button& close = widgets::MakeButton(e, "CashClose", panel, {0.92f, 0.955f}, {110, 110}, "X");
  // Mirrors the opener below: hides the shop, turns the UI camera back on and resets panels.back.
  // A step added to one usually needs its counterpart in the other.
  close.AddListener([] {
    if (Cash* c = engine::FindExisting<Cash>()) c->Hidden();
    CameraMovement::Instance().uiCameraOn();
    State().panels.back = PanelLevels::kNothing;
  });
  ShopButton(e, "PackageTab", panel, {0.2f, 0.885f}, {300, 100}, "cash.tab.package"_text, [](Cash& c) { c.package(); });
  ShopButton(e, "GemTab", panel, {0.5f, 0.885f}, {300, 100}, "cash.tab.gem"_text, [](Cash& c) { c.gem(); });
  ShopButton(e, "SpecialTab", panel, {0.8f, 0.885f}, {300, 100}, "cash.tab.special"_text, [](Cash& c) { c.special(); });
  GameObject& packages = Tab(e, "Packages", panel);
  GameObject& gems = Tab(e, "Gems", panel);
  GameObject& specials = Tab(e, "Specials", panel);
  cash.tab = {&packages, &gems, &specials};
  BuildPackages(e, cash, packages);
  BuildGems(e, cash, gems);
  BuildSpecials(e, cash, specials, panel);
  gems.SetActive(true);

  // The handlers below are kept in the game state, whose lifetime is not tied to the shop's, so
  // they hold a Ref and test it on each call.
  engine::Ref<Cash> self = &cash;
  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kCash, [self] {
    Cash* c = self.get();
    if (c == nullptr) return;
    CameraMovement::Instance().uiCameraOff();
    State().panels.back = PanelLevels::kPanel;
    c->Shown();
  });
  levels.AddPanelCloser([self] {
    Cash* c = self.get();
    if (c != nullptr && c->shop.get() != nullptr && c->shop->activeSelf()) c->Hidden();
  });
  // chanceOff runs here whether or not the odds are open, so it has to tolerate a popup that is
  // already closed.
  levels.AddPopupCloser([self] {
    if (Cash* c = self.get()) c->chanceOff();
  });
}

}  // namespace game
