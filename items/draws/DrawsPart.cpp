#include "items/draws/DrawsPart.h"

#include <string>
#include <vector>

#include "core/ads/AdmobManager.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/cells/ItemPopups.h"
#include "items/draws/CardUI.h"
#include "items/draws/ItemDraw.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Widget;
using widgets::Framed;

// Over the hub and the pausing panels (19, 20), under the notices (40).
constexpr int kDeckSortOrder = 30;

// A card view template: the item's picture and name under the card's back.
template <class View>
GameObject& CardTemplate(engine::Engine& e, const char* name, Vec2 size, bool tap) {
  GameObject& o = e.CreateTemplate(name);
  o.AddComponent<engine::UiRect>().sizeDelta = size;
  o.AddComponent<engine::Image>().sprite = "draw.card";
  View& view = o.AddComponent<View>();
  view.chr = &widgets::Picture(e, "Chr", o, {0.5f, 0.6f}, {size.x * 0.6f, size.x * 0.6f}, {1, 1, 1, 1});
  engine::Text& label = widgets::Line(e, "Name", o, {0.5f, 0.18f}, {size.x * 0.92f, size.y * 0.2f}, size.x * 0.11f);
  view.itemName = &label;
  label.gameObject().SetActive(false);
  GameObject& back = Framed(e, "Back", o, {0.5f, 0.5f}, size, "draw.back");
  view.back = &back;
  if (tap) o.AddComponent<engine::Button>().AddCall(view, "Go");
  return o;
}

// A holder the cards are laid out in: one in the middle, or ten in two rows.
GameObject& Holder(engine::Engine& e, const char* name, GameObject& panel, bool batch) {
  GameObject& o = Widget(e, name, panel, {0.5f, 0.52f}, batch ? Vec2{1000, 560} : Vec2{420, 600});
  engine::ListLayout& layout = o.AddComponent<engine::ListLayout>();
  layout.axis = engine::ListAxis::Grid;
  layout.columns = batch ? 5 : 1;
  layout.cellSize = batch ? Vec2{180, 260} : Vec2{420, 600};
  layout.spacing = {20, 20};
  layout.padding = batch ? Vec2{10, 10} : Vec2{0, 0};
  layout.fitContent = false;
  return o;
}

struct Panels {
  GameObject* first;
  GameObject* second;
};

// A member's two result panels: the full panel with its cards and close
// control, and the strip of its title.
Panels MemberPanels(engine::Engine& e, GameObject& deck, const char* name, const TextPair& title) {
  GameObject& first = widgets::Panel(e, name, deck, widgets::kScreen, false);
  GameObject& second = Widget(e, (std::string(name) + "Title").c_str(), deck, {0.5f, 0.86f}, {900, 120});
  widgets::Line(e, "Title", second, {0.5f, 0.5f}, {900, 110}, 52, title);
  second.SetActive(false);
  return {&first, &second};
}

template <class Draw>
Draw& Member(GameObject& deck) {
  Draw& draw = deck.AddComponent<Draw>();
  draw.Deck = &deck;
  return draw;
}

void CloseWith(engine::Engine& e, GameObject& panel, std::initializer_list<ItemDraw*> draws) {
  std::vector<engine::Ref<ItemDraw>> refs;
  for (ItemDraw* d : draws) refs.emplace_back(d);
  widgets::MakeButton(e, "Close", panel, {0.5f, 0.12f}, {300, 110}, "X").AddListener([refs] {
    for (const engine::Ref<ItemDraw>& r : refs)
      if (ItemDraw* d = r.get(); d != nullptr && d->Open()) d->Off();
  });
}

}  // namespace

bool DrawItems(DrawKind kind) {
  engine::GameObject* deck = engine::Engine::Current().FindObject("DeckMgr");
  if (deck == nullptr) return false;
  ItemDraw* draw = nullptr;
  switch (kind) {
    case DrawKind::Basic: draw = deck->GetComponent<RandomSelect>(); break;
    case DrawKind::Superior: draw = deck->GetComponent<SupRandomSelect>(); break;
    case DrawKind::BasicTen: draw = deck->GetComponent<MultipleRandomSelect>(); break;
    case DrawKind::SuperiorTen: draw = deck->GetComponent<MultipleSupRandomSelect>(); break;
    case DrawKind::Supply: draw = deck->GetComponent<RandomSelect2>(); break;
    case DrawKind::Special: draw = deck->GetComponent<SupRandomSelect1>(); break;
  }
  return draw != nullptr && draw->ResultSelect();
}

void BuildItemDrawsPart(engine::Engine& e) {
  GameObject& deck = e.CreateObject("DeckMgr");
  deck.AddComponent<engine::Canvas>().sortOrder = kDeckSortOrder;
  deck.AddComponent<engine::UiRect>().Stretch();

  // The result panels, children 0 to 10 in this order.
  const Panels basic = MemberPanels(e, deck, "BasicDeck", "draw.basic"_text);
  e.CreateObject("Spare", &deck).SetActive(false);
  const Panels superior = MemberPanels(e, deck, "SupDeck", "draw.superior"_text);
  const Panels scene = MemberPanels(e, deck, "SceneDeck", "draw.scene"_text);
  const Panels special = MemberPanels(e, deck, "SpecialDeck", "draw.special"_text);
  const Panels supply = MemberPanels(e, deck, "SupplyDeck", "draw.supply"_text);

  GameObject& empty = Framed(e, "Empty", deck, {0.5f, 0.5f}, {860, 200}, "hub.popup");
  widgets::Line(e, "Text", empty, {0.5f, 0.5f}, {800, 160}, 40, "bag.full"_text);
  empty.SetActive(false);

  GameObject& single = CardTemplate<CardUI>(e, "Card", {420, 600}, true);
  GameObject& multiple = CardTemplate<CardUIMultiple>(e, "CardMultiple", {180, 260}, false);
  GameObject& supMultiple = CardTemplate<SupCardUIMultiple>(e, "SupCardMultiple", {180, 260}, false);

  auto place = [&](ItemDraw& d, GameObject& holder, GameObject& view) {
    d.parent = &holder;
    d.card = &view;
    d.Empty = &empty;
  };
  RandomSelect& basicOne = Member<RandomSelect>(deck);
  place(basicOne, Holder(e, "BasicCard", *basic.first, false), single);
  MultipleRandomSelect& basicTen = Member<MultipleRandomSelect>(deck);
  place(basicTen, Holder(e, "BasicCards", *basic.first, true), multiple);
  CloseWith(e, *basic.first, {&basicOne, &basicTen});

  SupRandomSelect& supOne = Member<SupRandomSelect>(deck);
  place(supOne, Holder(e, "SupCard", *superior.first, false), single);
  MultipleSupRandomSelect& supTen = Member<MultipleSupRandomSelect>(deck);
  place(supTen, Holder(e, "SupCards", *superior.first, true), supMultiple);
  CloseWith(e, *superior.first, {&supOne, &supTen});
  // The guarantee counter under the superior draw's title.
  widgets::Line(e, "RemainLabel", *superior.second, {0.3f, -0.3f}, {520, 60}, 30, "draw.remain"_text);
  supOne.remain = &widgets::Line(e, "Remain", *superior.second, {0.75f, -0.3f}, {200, 60}, 30);

  RandomSelect1& sceneDraw = Member<RandomSelect1>(deck);
  place(sceneDraw, Holder(e, "DeckParent1", *scene.first, false), single);
  CloseWith(e, *scene.first, {&sceneDraw});
  SupRandomSelect1& specialDraw = Member<SupRandomSelect1>(deck);
  place(specialDraw, Holder(e, "SupDeckParent1", *special.first, false), single);
  CloseWith(e, *special.first, {&specialDraw});
  RandomSelect2& supplyDraw = Member<RandomSelect2>(deck);
  place(supplyDraw, Holder(e, "DeckParent2", *supply.first, false), single);
  CloseWith(e, *supply.first, {&supplyDraw});

  // The back key puts the cards away as their X does: at a popup's level (a
  // box used from the bag) and at a panel's (the gem shop's draws), so that no
  // press leaves a frozen draw up behind a closed panel.
  std::vector<engine::Ref<ItemDraw>> members;
  for (ItemDraw* d : deck.GetComponents<ItemDraw>()) members.emplace_back(d);
  auto putAway = [members] {
    for (const engine::Ref<ItemDraw>& r : members)
      if (ItemDraw* d = r.get(); d != nullptr && d->Open()) d->Off();
  };
  State().panels.AddPopupCloser(putAway);
  State().panels.AddPanelCloser(putAway);

  // The boxes of the bag: the box is used up only when its draw dealt.
  if (ItemPopups* popups = e.FindObjectOfType<ItemPopups>(true)) {
    popups->openBox = [](int itemNumber) {
      switch (itemNumber) {
        case ItemPopups::kBasicBox: return DrawItems(DrawKind::Basic);
        case ItemPopups::kSuperiorBox: return DrawItems(DrawKind::Superior);
        case ItemPopups::kSpecialBox: return DrawItems(DrawKind::Special);
        case ItemPopups::kSupplyBox: return DrawItems(DrawKind::Supply);
        default: return false;
      }
    };
  }
  // The ad's free item: one basic draw; an undealt one keeps the claim open.
  AdmobManager::Instance().itemDraw = [] { return DrawItems(DrawKind::Basic); };
}

}  // namespace game
