/*
 * Builds the spirit shop's widgets in code and wires them to the ten ElementShopSlot components.
 * The rows come first and register their slots in Links(); the popups and shared texts are then
 * handed to every slot. Opening shows the panel, while closing hides it and saves the record. The
 * town and the back key reach the shop through the opener and closers registered with
 * State().panels at the end of the build.
 */
#include "spirits/shop/SpiritShopPanel.h"

#include <array>
#include <string>
#include <vector>

#include "core/camera/CameraMovement.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "spirits/shop/ElementShopSlot.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;

constexpr int kSortOrder = 19;

// What the open and close functions and the button callbacks need after the build has returned.
// The position in `slots` equals the offer's `slotnum`, because rows are built in order from 0.
struct ShopLinks {
  engine::Ref<GameObject> panel;
  std::vector<engine::Ref<ElementShopSlot>> slots;
  std::array<engine::Ref<engine::Text>, 3> required;  // offers 4 to 6
};

// One set of links for the whole program, made on first use and refilled by each build.
ShopLinks& Links() {
  static ShopLinks links;
  return links;
}

struct Offer {
  const char* icon;
  const TextPair* name;
};

// Icon and name by offer number, in the same order as the prices and eggs in ElementShopSlot.cpp.
// The index is not checked, so pass 0 to 9.
const Offer& OfferAt(int i) {
  static const Offer offers[ElementShopSlot::kOffers] = {
      {"egg_55", &"spirit.shop.offer.egg55"_text},    {"egg_56", &"spirit.shop.offer.egg56"_text},
      {"egg_57", &"spirit.shop.offer.egg57"_text},    {"shop_awakening", &"spirit.shop.offer.stat1"_text},
      {"egg_58", &"spirit.shop.offer.egg58"_text},    {"egg_59", &"spirit.shop.offer.egg59"_text},
      {"egg_60", &"spirit.shop.offer.egg60"_text},    {"shop_enhance", &"spirit.shop.offer.item8"_text},
      {"shop_awakening", &"spirit.shop.offer.stat10"_text}, {"shop_enhance", &"spirit.shop.offer.item80"_text}};
  return offers[i];
}

// Hands the same text back so that a line can be created, aligned and stored in one expression.
engine::Text& Aligned(engine::Text& text, engine::TextAlign alignment) {
  text.alignment = alignment;
  return text;
}

// Makes one offer's row and its slot. The popups and shared texts do not exist yet at this point,
// so BuildSpiritShopPart links them to the slot afterwards.
void BuildRow(engine::Engine& e, GameObject& content, int i, const engine::AudioClip* clip) {
  const std::string name = "Offer" + std::to_string(i);
  GameObject& row = e.CreateObject(name, &content);
  row.AddComponent<engine::UiRect>().sizeDelta = {1000, 150};
  engine::Image& back = row.AddComponent<engine::Image>();
  back.sprite = "hub.panel";
  back.color = {1, 1, 1, 1};
  back.raycastTarget = false;
  ElementShopSlot& slot = row.AddComponent<ElementShopSlot>();
  slot.slotnum = i;
  slot.menuClip = clip;
  const Offer& offer = OfferAt(i);
  // The frame and the icon share a centre; 120 against 88 leaves a border of 16 on each side.
  engine::Image& frame = widgets::Picture(e, "Frame", row, {0.09f, 0.5f}, {120, 120}, {1, 1, 1, 1});
  frame.sprite = "hub.cell";
  engine::Image& icon = widgets::Picture(e, "Icon", row, {0.09f, 0.5f}, {88, 88}, {1, 1, 1, 1});
  icon.sprite = offer.icon;
  slot.itemIcon = &icon;
  Aligned(widgets::Line(e, "Name", row, {0.42f, 0.68f}, {500, 56}, 34, *offer.name), engine::TextAlign::MiddleLeft);
  const int price = ElementShopSlot::Price(i);
  // The price decides the row's second line: offer 0 shows its 50 emblems, while offers 4 to 6
  // have price 0 and show a kill count.
  if (price > 0) {
    GameObject& cost = Widget(e, "Cost", row, {0.42f, 0.28f}, {500, 50});
    Aligned(widgets::Line(e, "Label", cost, {0.3f, 0.5f}, {300, 50}, 28, "spirit.shop.price"_text), engine::TextAlign::MiddleLeft);
    Aligned(widgets::Line(e, "Value", cost, {0.8f, 0.5f}, {200, 50}, 30, std::to_string(price)), engine::TextAlign::MiddleLeft);
  } else {
    GameObject& need = Widget(e, "Need", row, {0.42f, 0.28f}, {500, 50});
    Aligned(widgets::Line(e, "Label", need, {0.3f, 0.5f}, {300, 50}, 28, "spirit.shop.kills_needed"_text),
            engine::TextAlign::MiddleLeft);
    // Created without a number, because the threshold depends on the eggs already taken;
    // ElementShopSlot::Refresh fills it in. Offer 5, for example, is kept as required[1].
    engine::Text& value = Aligned(widgets::Line(e, "Value", need, {0.8f, 0.5f}, {200, 50}, 30), engine::TextAlign::MiddleLeft);
    if (i >= 4 && i <= 6) Links().required[static_cast<size_t>(i - 4)] = &value;
  }
  // Despite its label, this button only opens the confirm popup through Tap; the purchase happens
  // in the popup's own button.
  widgets::Button(e, "BuyBtn", row, {0.85f, 0.5f}, {230, 100}, "spirit.shop.buy"_text).AddCall(slot, "Tap");
  Links().slots.push_back(&slot);
}

}  // namespace

// Leaves before touching the camera when no panel has been built, so the camera is not switched
// off with nothing to show. Enabling the panel is what makes offer 0 load and show the figures.
void OpenSpiritShop() {
  GameObject* panel = Links().panel.get();
  if (panel == nullptr) return;
  CameraMovement::Instance().uiCameraOff();
  panel->SetActive(true);
  State().panels.back = PanelLevels::kPanel;
}

// The UI camera is not restored here: hiding the panel disables offer 0, whose OnDisable does
// that. Purchases have already saved themselves, and this saves the record once more on the way
// out.
void CloseSpiritShop() {
  GameObject* panel = Links().panel.get();
  if (panel == nullptr) return;
  panel->SetActive(false);
  State().panels.back = PanelLevels::kNothing;
  PlayerData::Instance().Save();
}

bool SpiritShopShown() {
  const GameObject* panel = Links().panel.get();
  return panel != nullptr && panel->activeSelf();
}

// Builds the part anew. The order matters: rows before popups, and the slots linked only once
// every object they point to exists.
void BuildSpiritShopPart(engine::Engine& e) {
  // Drops the links of an earlier build. Otherwise the new slots would be appended from position
  // 10 on, and `chosen` would pick the old ones.
  Links() = ShopLinks{};
  const engine::AudioClip* clip = SoundClips::Shipped().Clip("menuClick");
  GameObject& panel = widgets::ScreenFrame(e, "ElementShopCanvas", "ElementShop", kSortOrder);
  Links().panel = &panel;
  widgets::Line(e, "Title", panel, {0.5f, 0.955f}, {600, 90}, 56, "spirit.shop.title"_text);
  widgets::MakeButton(e, "ShopClose", panel, {0.92f, 0.955f}, {110, 110}, "X").AddListener([] { CloseSpiritShop(); });
  engine::Text& emblems = widgets::Line(e, "Emblems", panel, {0.5f, 0.89f}, {900, 60}, 38);
  engine::Text& best = widgets::Line(e, "Best", panel, {0.5f, 0.85f}, {900, 56}, 34);

  GameObject& view = Widget(e, "Offers", panel, {0.5f, 0.43f}, {1020, 1560});
  view.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.07f, 0.55f};
  const widgets::Scrolling list = widgets::ScrollRows(e, view, {10, 6}, {0, 6});
  for (int i = 0; i < ElementShopSlot::kOffers; ++i) BuildRow(e, list.content, i, clip);
  // Laid out once, after all ten rows have been added to the content.
  list.layout.Apply();

  // The buy popup acts on the offer last tapped; the help.
  GameObject& buy = Framed(e, "ElementBuy", panel, {0.5f, 0.5f}, {900, 520}, "hub.popup", false);
  widgets::Line(e, "Text", buy, {0.5f, 0.64f}, {820, 200}, 40, "spirit.shop.buy_confirm"_text);
  // The popup is shared, so it looks up the slot by `chosen` when pressed. The value is -1 until
  // the first tap, and a slot that is gone is skipped.
  widgets::Button(e, "Confirm", buy, {0.3f, 0.18f}, {330, 110}, "spirit.shop.buy"_text).AddListener([] {
    const int chosen = ElementShopSlot::chosen;
    if (chosen < 0 || chosen >= static_cast<int>(Links().slots.size())) return;
    if (ElementShopSlot* slot = Links().slots[static_cast<size_t>(chosen)].get()) slot->Buy();
  });
  GameObject& help = Framed(e, "ElementShopHelp", panel, {0.5f, 0.5f}, {960, 900}, "hub.popup", false);
  widgets::Line(e, "Text", help, {0.5f, 0.58f}, {880, 660}, 34, "spirit.shop.help"_text);
  GameObject& effect = widgets::Picture(e, "BuyGlow", panel, {0.5f, 0.43f}, {1020, 1560}, {1, 0.9f, 0.5f, 0.1f}).gameObject();
  effect.SetActive(false);

  // Offer 0 stands for the whole panel: it runs the help popup and lends its text links to the
  // others. This needs the rows to be built already.
  ElementShopSlot& first = *Links().slots.front();
  // All slots point to the same popup, so this hides one object; `chosen` keeps its value until
  // the next tap.
  widgets::MakeButton(e, "Close", buy, {0.75f, 0.18f}, {200, 100}, "X").AddListener([] {
    for (const engine::Ref<ElementShopSlot>& s : Links().slots) engine::ShowIfAlive(s->buy, false);
    State().panels.back = PanelLevels::kPanel;
  });
  widgets::MakeButton(e, "Close", help, {0.5f, 0.1f}, {200, 100}, "X").AddCall(first, "popClose");
  widgets::MakeButton(e, "HelpBtn", panel, {0.08f, 0.955f}, {110, 110}, "?").AddCall(first, "pop");
  for (const engine::Ref<ElementShopSlot>& s : Links().slots) {
    s->buy = &buy;
    s->buyEff = &effect;
    s->help = &help;
  }
  first.charTxt = &emblems;
  first.maxTxt = &best;
  first.reqNum = Links().required;
  // The other offers refresh the same texts after a buy.
  for (const engine::Ref<ElementShopSlot>& s : Links().slots) {
    s->charTxt = first.charTxt;
    s->maxTxt = first.maxTxt;
    s->reqNum = first.reqNum;
  }

  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kSpiritShop, [] { OpenSpiritShop(); });
  // The check keeps a general close from saving and resetting the back level when this shop is not
  // the panel on screen.
  levels.AddPanelCloser([] {
    if (SpiritShopShown()) CloseSpiritShop();
  });
  // The closer outlives this function, so it holds copies of the references, not the addresses of
  // locals.
  engine::Ref<GameObject> buyRef = &buy, helpRef = &help;
  levels.AddPopupCloser([buyRef, helpRef] {
    engine::ShowIfAlive(buyRef, false);
    engine::ShowIfAlive(helpRef, false);
  });
}

}  // namespace game
