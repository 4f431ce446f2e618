/*
 * Builds the screens of both gold shops in code and wires them to the components that run them.
 * BuildShop does the work once per shop: it creates the stock component first, since the buttons
 * and cells bind to it, then the panel with its cells, the item popup and the donation popup. Two
 * factory functions passed in decide which component classes are attached, so one builder serves
 * both shops. BuildGoldShopsPart then hands the panels and the callbacks that fill or empty the
 * cells to the hub, whose inventory frame must already exist.
 */
#include "items/shop/GoldShopsPart.h"

#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/hub/InventoryUI.h"
#include "items/shop/ShopData.h"
#include "items/shop/ShopSlot.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;
using widgets::Small;

// The stat rows of the item popup, in ShopData::stats order.
const TextPair& StatLabel(int i) {
  // Label i stands beside shop.stats[i], so this order must also match the values that
  // ShopData::OpenPopup writes. Moving an entry here alone would put a number under the wrong
  // label.
  static const TextPair* labels[] = {&"hub.stat.power"_text,   &"hub.stat.attackspeed"_text, &"hub.stat.hp"_text,
                                     &"hub.stat.bullet"_text,  &"hub.stat.control"_text,     &"hub.stat.avoid"_text,
                                     &"hub.stat.moving"_text,  &"hub.stat.critical"_text,    &"hub.stat.criticalpower"_text};
  return *labels[i];
}

// A centred text created without content here; ShopData or ShopSlot keeps the returned text and
// writes it later.
engine::Text& Value(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font) {
  engine::Text& t = widgets::Line(e, name, parent, anchor, size, font);
  t.alignment = engine::TextAlign::MiddleCenter;
  return t;
}

// Five cells to a row, three rows.
constexpr int kColumns = 5;
constexpr Vec2 kCellSize{190, 165};

// Makes cell i and links it both ways: the cell gets its shop, and the shop lists the cell. `add`
// attaches ShopSlot or ShopSlot1, and the rest is the same for both shops.
void BuildCell(engine::Engine& e, GameObject& panel, ShopData& shop, ShopSlot& (*add)(GameObject&), int i) {
  // The row comes from integer division, done before the cast. Cell 7 is column 2, row 1, so it
  // lands at x = 0.5, y = 0.445; the 13 cells leave three in the last row.
  const float x = 0.1f + 0.2f * static_cast<float>(i % kColumns);
  const float y = 0.70f - 0.255f * static_cast<float>(i / kColumns);
  GameObject& o = Widget(e, ("ShopSlot" + std::to_string(i)).c_str(), panel, {x, y}, kCellSize);
  engine::Image& frame = o.AddComponent<engine::Image>();
  frame.sprite = "hub.cell";
  ShopSlot& cell = add(o);
  // slotnum must equal the cell's position in shop.shopSlots, because ShopData::Cell looks a cell
  // up by that number.
  cell.slotnum = i;
  cell.frame = &frame;
  cell.shop = &shop;
  o.AddComponent<engine::Button>().AddCall(cell, "Tap");
  engine::Image& icon = widgets::Picture(e, "Icon", o, {0.5f, 0.58f}, {80, 80}, {1, 1, 1, 1});
  cell.itemIcon = &icon;
  cell.Name = &Value(e, "Name", o, {0.5f, 0.25f}, {180, 34}, 22);
  cell.Cost = &Value(e, "Cost", o, {0.5f, 0.08f}, {180, 28}, 20);
  // Children 4 and 5: the new-stock effect and the book's badge.
  engine::Image& effect = widgets::Picture(e, "NewStock", o, {0.5f, 0.5f}, kCellSize, {1, 1, 0.6f, 0.35f});
  cell.effect = &effect.gameObject();
  cell.badge = &Value(e, "Badge", o, {0.5f, 0.9f}, {180, 26}, 18);
  // An empty cell shows only its frame; the other parts stay off until ShowCells gives the cell an
  // item.
  for (GameObject* hidden : {&icon.gameObject(), &cell.Name->gameObject(), &cell.Cost->gameObject(),
                             &effect.gameObject(), &cell.badge->gameObject()})
    hidden->SetActive(false);
  shop.shopSlots.push_back(&cell);
}

// What differs on screen between the two shops. `title` is a reference, so the text it names must
// outlive the BuildShop call that reads it.
struct ShopLook {
  const char* panel;
  const TextPair& title;
  const char* close;  // the hub's closer
};

// Returns the stock component and hands the panel back through panelOut, because the hub needs the
// panel while its callbacks need the component.
ShopData& BuildShop(engine::Engine& e, GameObject& frame, GameObject& canvas, ShopData& (*add)(GameObject&),
                    ShopSlot& (*addCell)(GameObject&), const ShopLook& look, InventoryUI& hub, GameObject** panelOut) {
  GameObject& panel = Framed(e, look.panel, frame, {0.5f, 1}, {1040, 700}, "hub.panel", false);
  // The Framed call takes no offset, so the rect is placed again with the same anchor and size
  // plus a shift of -620 in y.
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Place({0.5f, 1}, {1040, 700}, {0, -620});
  // The stock lives on an object of its own, which is on from the start
  // whether the panel is shown or not.
  ShopData& shop = add(e.CreateObject(std::string(look.panel) + "Btn"));
  *panelOut = &panel;
  widgets::Line(e, "Title", panel, {0.13f, 0.93f}, {230, 70}, 36, look.title);
  // Buttons reach the shop by method name, so each string given to AddCall must match one
  // registered in ShopData::Methods.
  Small(widgets::Button(e, "Reset", panel, {0.36f, 0.935f}, {220, 80}, "shop.reset"_text), 28).AddCall(shop, "ShopReset");
  shop.resetGold = &Value(e, "ResetGold", panel, {0.36f, 0.855f}, {220, 30}, 22);
  Small(widgets::Button(e, "GiveBtn", panel, {0.575f, 0.935f}, {190, 80}, "shop.donate"_text), 28)
      .AddCall(shop, "GivePop");
  Small(widgets::Button(e, "BuyAll", panel, {0.785f, 0.935f}, {200, 80}, "shop.buy_all"_text), 28)
      .AddCall(shop, "BuyAll");
  widgets::MakeButton(e, "Close", panel, {0.94f, 0.935f}, {84, 80}, "X").AddCall(hub, look.close);
  // Ascending order matters: BuildCell appends to shopSlots, and position i there must be cell i.
  for (int i = 0; i < ShopKind::kCells; ++i) BuildCell(e, panel, shop, addCell, i);

  // The item popup, over the item screens.
  GameObject& pop = Framed(e, (std::string(look.panel) + "Pop").c_str(), canvas, {0.5f, 0.6f}, {960, 860}, "hub.popup",
                        false);
  shop.shopPop = &pop;
  shop.name = &Value(e, "Name", pop, {0.5f, 0.91f}, {880, 70}, 44);
  // Three columns by three rows: stat 5 is column 2, row 1, at x = 0.82, y = 0.60.
  for (int i = 0; i < 9; ++i) {
    const float x = 0.18f + 0.32f * static_cast<float>(i % 3);
    const float y = 0.74f - 0.14f * static_cast<float>(i / 3);
    GameObject& cell = Widget(e, ("Stat" + std::to_string(i)).c_str(), pop, {x, y}, {300, 110});
    widgets::Line(e, "Label", cell, {0.5f, 0.72f}, {300, 44}, 26, StatLabel(i));
    shop.stats[static_cast<size_t>(i)] = &Value(e, "Value", cell, {0.5f, 0.26f}, {300, 48}, 34);
  }
  shop.func = &Value(e, "Func", pop, {0.5f, 0.28f}, {880, 140}, 28);
  widgets::Button(e, "Buy", pop, {0.3f, 0.09f}, {380, 100}, "shop.buy"_text).AddCall(shop, "Buy");
  widgets::MakeButton(e, "Close", pop, {0.75f, 0.09f}, {200, 100}, "X").AddCall(shop, "popOff");

  // The donation popup: the next level's cost, the odds lines, the fee.
  GameObject& give = Framed(e, (std::string(look.panel) + "GivePop").c_str(), canvas, {0.5f, 0.55f}, {900, 760},
                         "hub.popup", false);
  shop.givePop = &give;
  widgets::Line(e, "Title", give, {0.5f, 0.9f}, {800, 70}, 44, "shop.donate"_text);
  widgets::Line(e, "Help", give, {0.5f, 0.78f}, {800, 90}, 26, "shop.donate.help"_text);
  shop.give = &Value(e, "Give", give, {0.5f, 0.64f}, {800, 60}, 32);
  const int lines = shop.kind().chanceLines;
  // All three entries are filled for either shop, but the loop below reads only `lines` of them.
  // With two lines the first shop never reaches the third label.
  const TextPair* labels[] = {shop.kind().number == 1 ? &"shop.chance1.normal"_text : &"shop.chance2.advanced"_text,
                              shop.kind().number == 1 ? &"shop.chance1.advanced"_text : &"shop.chance2.rare"_text,
                              &"shop.chance2.special"_text};
  // The labels and the numbers as two texts of as many lines, side by side,
  // so that each number stands on its label's line.
  GameObject& odds = Widget(e, "Odds", give, {0.5f, 0.4f}, {800, 180});
  std::string ko, en;
  // Both languages are joined line by line, with a break before each line but the first, so
  // neither text ends in an empty row.
  for (int line = 0; line < lines; ++line) {
    ko += (line > 0 ? "\n" : "") + labels[line]->ko;
    en += (line > 0 ? "\n" : "") + labels[line]->en;
  }
  engine::Text& label = widgets::Line(e, "Labels", odds, {0.36f, 0.5f}, {560, 180}, 28, ko, en);
  label.alignment = engine::TextAlign::UpperLeft;
  // Without this a long label could wrap onto a second row and push the labels below it out of
  // step with their numbers.
  label.wrap = false;
  engine::Text& chance = widgets::Line(e, "Chance", odds, {0.84f, 0.5f}, {240, 180}, 28);
  chance.alignment = engine::TextAlign::UpperRight;
  chance.wrap = false;
  shop.chance = &chance;
  widgets::Button(e, "Give", give, {0.3f, 0.1f}, {360, 100}, "shop.donate.go"_text).AddCall(shop, "Give");
  widgets::MakeButton(e, "Close", give, {0.75f, 0.1f}, {200, 100}, "X").AddCall(shop, "Close");
  return shop;
}

}  // namespace

// Does nothing when the hub has no inventory frame or the frame has no parent: the panels go into
// the frame and the popups onto its parent.
void BuildGoldShopsPart(engine::Engine& e) {
  InventoryUI& hub = InventoryUI::Instance();
  GameObject* frame = hub.inventory.get();
  GameObject* canvas = frame ? frame->parent() : nullptr;
  if (frame == nullptr || canvas == nullptr) return;
  GameObject* firstPanel = nullptr;
  GameObject* secondPanel = nullptr;
  // The lambdas capture nothing, so they convert to the plain function pointers BuildShop takes.
  // The second shop's pair attach the derived classes and return them as their bases.
  ShopData& first = BuildShop(
      e, *frame, *canvas, [](GameObject& o) -> ShopData& { return o.AddComponent<ShopData>(); },
      [](GameObject& o) -> ShopSlot& { return o.AddComponent<ShopSlot>(); },
      ShopLook{"Shop", "shop.title1"_text, "DeActiveShop"}, hub, &firstPanel);
  ShopData& second = BuildShop(
      e, *frame, *canvas, [](GameObject& o) -> ShopData& { return o.AddComponent<ShopData1>(); },
      [](GameObject& o) -> ShopSlot& { return o.AddComponent<ShopSlot1>(); },
      ShopLook{"Shop2", "shop.title2"_text, "DeActiveShop2"}, hub, &secondPanel);
  hub.shop = firstPanel;
  hub.shop2 = secondPanel;
  // The callbacks stay with the hub and the panel state, so they hold Refs and test them at each
  // call rather than keep raw pointers to the shops.
  engine::Ref<ShopData> firstRef = &first, secondRef = &second;
  hub.shopCells = [firstRef](bool shown) {
    if (ShopData* s = firstRef.get()) s->ShowCells(shown);
  };
  hub.shop2Cells = [secondRef](bool shown) {
    if (ShopData* s = secondRef.get()) s->ShowCells(shown);
  };
  // The back key at the popup level closes the shops' popups.
  State().panels.AddPopupCloser([firstRef, secondRef] {
    // The closer isn't told which popup is open, so it hides both popups of both shops.
    for (ShopData* s : {firstRef.get(), secondRef.get()}) {
      if (s == nullptr) continue;
      engine::ShowIfAlive(s->shopPop, false);
      engine::ShowIfAlive(s->givePop, false);
    }
  });
}

}  // namespace game
