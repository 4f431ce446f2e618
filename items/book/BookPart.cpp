/*
 * Builds the collection book's panel on the menu hub's canvas and hands its widgets to the
 * InvenList instance, which does the work when they are used. Tabs call Open with their page,
 * claim controls call Activate with their entry, and the closers registered with PanelLevels end
 * in the same Close and helpOff as the buttons. A station copies its reference to the panel from
 * InvenList, so BuildBookPart has to run before BuildBookStation.
 */
#include "items/book/BookPart.h"

#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/book/InvenShop.h"
#include "items/book/ListSlot.h"
#include "items/hub/InventoryUI.h"
#include "items/model/BookMarks.h"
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

// The most entries a page holds (the first page's 150), five to a row: an
// item's row of five reads across.
constexpr int kCells = 150;
// Five cells of 196 and four gaps of 10 make a row 1020 wide.
constexpr int kColumns = 5;
constexpr Vec2 kCell{196, 236};
constexpr float kGap = 10;

// The table holds eight labels, so page must be 0 to 7.
const TextPair& TabLabel(int page) {
  static const TextPair* labels[] = {&"book.tab1"_text, &"book.tab2"_text, &"book.tab3"_text, &"book.tab4"_text,
                                     &"book.tab5"_text, &"book.tab6"_text, &"book.tab7"_text, &"book.tab8"_text};
  return *labels[page];
}

// Makes cell i with its children in a fixed order: InvenList finds the picture, check mark, name
// and claim control as children 1 to 4, so a widget put in between would shift them. Cells must be
// built in rising i, because i is at once the entry the claim control activates, the index in
// book.cells and the sibling position from which ListSlot works out the level.
void BuildCell(engine::Engine& e, GameObject& content, InvenList& book, int i) {
  GameObject& o = e.CreateObject("Entry" + std::to_string(i), &content);
  o.AddComponent<engine::UiRect>().sizeDelta = kCell;
  o.AddComponent<engine::Image>().sprite = "hub.cell";
  // Children by position: the level, the picture, the check mark, the name,
  // the claim control.
  ListSlot& label = o.AddComponent<ListSlot>();
  engine::Text& lev = widgets::Line(e, "Lev", o, {0.5f, 0.9f}, {180, 34}, 24);
  label.lev = &lev;
  widgets::Picture(e, "Icon", o, {0.5f, 0.64f}, {88, 88}, {1, 1, 1, 1});
  GameObject& check = widgets::Picture(e, "Check", o, {0.82f, 0.78f}, {40, 40}, {0.3f, 1, 0.3f, 1}).gameObject();
  check.GetComponent<engine::Image>()->sprite = "book.check";
  // The check mark and the claim control start hidden; InvenList::Open shows the one that fits the
  // entry's flags.
  check.SetActive(false);
  engine::Text& name = widgets::Line(e, "Name", o, {0.5f, 0.36f}, {186, 40}, 22);
  name.wrap = false;
  engine::Button& claim = widgets::Button(e, "Claim", o, {0.5f, 0.12f}, {170, 52}, "book.claim"_text);
  if (engine::Text* t = widgets::ButtonLabel(claim)) t->fontSize = 24;
  // The listener keeps a Ref and tests it at each press, so a press after the book is gone does
  // nothing.
  engine::Ref<InvenList> ref = &book;
  claim.AddListener([ref, i] {
    if (InvenList* b = ref.get()) b->Activate(i);
  });
  claim.gameObject().SetActive(false);
  book.cells.push_back(&o);
}

}  // namespace

void BuildBookPart(engine::Engine& e) {
  InventoryUI& hub = InventoryUI::Instance();
  GameObject* canvas = &hub.gameObject();
  InvenList& book = InvenList::Instance();
  GameObject& panel = Framed(e, "Book", *canvas, {0.5f, 0.5f}, widgets::kScreen, "hub.frame", false);
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Stretch();
  book.soul = &panel;
  widgets::Line(e, "Title", panel, {0.3f, 0.955f}, {560, 90}, 52, "book.title"_text);
  engine::Ref<InvenList> ref = &book;
  engine::Ref<GameObject> shown = &panel;
  // AddCall takes the method by name, which has to match one registered in InvenList::Methods.
  widgets::MakeButton(e, "Help", panel, {0.78f, 0.955f}, {110, 110}, "?").AddCall(book, "helpPop");
  widgets::MakeButton(e, "Close", panel, {0.92f, 0.955f}, {110, 110}, "X").AddListener([ref, shown] {
    // Close does not hide the panel itself, so that is done here.
    engine::ShowIfAlive(shown, false);
    if (InvenList* b = ref.get()) b->Close();
  });
  for (int page = 0; page < BookLayout::kPages; ++page) {
    // Four tabs to a row: page 5 lands in column 1 of row 1, at x 0.378 and y 0.835.
    const float x = 0.135f + 0.243f * static_cast<float>(page % 4);
    const float y = 0.885f - 0.05f * static_cast<float>(page / 4);
    engine::Button& tab = widgets::Button(e, ("Tab" + std::to_string(page + 1)).c_str(), panel, {x, y}, {250, 84},
                                          TabLabel(page));
    if (engine::Text* t = widgets::ButtonLabel(tab)) t->fontSize = 28;
    tab.AddListener([ref, page] {
      if (InvenList* b = ref.get()) b->Open(page);
    });
    // InvenList looks for this dot as the tab's child 1, so nothing more may be added to the tab
    // ahead of it.
    GameObject& dot =
        widgets::Picture(e, "Alarm", tab.gameObject(), {0.93f, 0.82f}, {26, 26}, {1, 0.25f, 0.2f, 1}).gameObject();
    dot.SetActive(false);
    book.partParent[static_cast<size_t>(page)] = &tab.gameObject();
  }
  engine::Text& acquired = widgets::Line(e, "Acquired", panel, {0.5f, 0.775f}, {1000, 60}, 30);
  book.acquired = &acquired;
  GameObject& effect =
      widgets::Picture(e, "ClaimEff", panel, {0.5f, 0.775f}, {1020, 70}, {1, 0.9f, 0.4f, 0.25f}).gameObject();
  effect.SetActive(false);
  book.activeEff = &effect;

  GameObject& grid = e.CreateObject("Entries", &panel);
  engine::UiRect& gridRect = grid.AddComponent<engine::UiRect>();
  // Pinned to the panel's bottom edge and stretched along it: 40 narrower than the panel, 1400
  // high, starting 40 above the edge.
  gridRect.anchorMin = {0, 0};
  gridRect.anchorMax = {1, 0};
  gridRect.pivot = {0.5f, 0};
  gridRect.anchoredPosition = {0, 40};
  gridRect.sizeDelta = {-40, 1400};
  grid.AddComponent<engine::Image>().color = {0, 0, 0, 0.25f};
  const widgets::Scrolling cells = widgets::ScrollGrid(e, grid, kColumns, kCell, kGap);
  for (int i = 0; i < kCells; ++i) BuildCell(e, cells.content, book, i);
  // Applied after the loop, when all the cells exist.
  cells.layout.Apply();

  GameObject& help = Framed(e, "BookHelp", panel, {0.5f, 0.5f}, {920, 760}, "hub.popup", false);
  widgets::Line(e, "Text", help, {0.5f, 0.58f}, {820, 480}, 32, "book.help"_text);
  widgets::MakeButton(e, "Close", help, {0.5f, 0.12f}, {200, 100}, "X").AddCall(book, "helpOff");
  book.help = &help;
  // Copied at this moment, so the hub must have set mapAlarm before.
  book.alarmMap = hub.mapAlarm;

  PanelLevels& levels = State().panels;
  levels.AddPanelCloser([ref, shown] {
    const GameObject* p = shown.get();
    // Without this test a book that is not shown would still run Close, which resets panels.back
    // and saves.
    if (p == nullptr || !p->activeSelf()) return;
    engine::ShowIfAlive(shown, false);
    if (InvenList* b = ref.get()) b->Close();
  });
  levels.AddPopupCloser([ref] {
    InvenList* b = ref.get();
    if (b == nullptr) return;
    const GameObject* h = b->help.get();
    // helpOff sets panels.back to kPanel, so it may run only while the help is open.
    if (h != nullptr && h->activeSelf()) b->helpOff();
  });
}

void BuildBookStation(engine::GameObject& station, engine::GameObject& mark) {
  InvenShop& shop = station.AddComponent<InvenShop>();
  shop.soul = InvenList::Instance().soul;
  shop.alarm = &mark;
}

}  // namespace game
