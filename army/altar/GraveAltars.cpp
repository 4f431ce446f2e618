/*
 * Equips four station objects with their components, builds the windows those components drive and
 * links the two. Each public builder adds its main component to the station it is given, stores
 * widget links in that component's members, registers closers for the back key with State().panels
 * and returns the component. The summon altar leaves its window to BuildAltarWindow and gets its
 * world figures here; the other three windows are put together in place from the small widget
 * helpers. Closers hold a Ref and test it, because they stay registered after the builder has
 * returned.
 */
#include "army/altar/GraveAltars.h"

#include <string>

#include "army/altar/AltarArt.h"
#include "army/altar/AltarWindow.h"
#include "army/altar/Remover.h"
#include "army/altar/SlotMachineMgrSummon.h"
#include "army/altar/Stat.h"
#include "army/altar/SummonStart.h"
#include "army/altar/Summon.h"
#include "army/altar/SummonStat.h"
#include "army/units/AllyTable.h"
#include "core/hud/Widgets.h"
#include "core/pool/Deactive.h"
#include "core/language/Texts.h"
#include "core/sound/SoundClips.h"
#include "hero/UnitHolder.h"
#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/particle_effect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// The same value as in the altar window, so these canvases share its place in the draw order.
constexpr int kSortOrder = 20;
// The kind figures stand in a row behind the altar, two units apart.
constexpr float kFigureSpacing = 2, kFiguresBehind = 4.5f;

GameObject& Canvas(engine::Engine& e, const char* name) {
  GameObject& canvas = e.CreateObject(name);
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  return canvas;
}

engine::Image& Frame(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, const char* sprite,
                     Vec2 position = {}) {
  engine::Image& image = widgets::Picture(e, name, parent, anchor, size, {1, 1, 1, 1}, position);
  image.sprite = sprite;
  return image;
}

engine::Text& Text(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                   Vec2 position = {}, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  // The name and position belong to the box; the reference returned is to the label inside, which
  // starts empty and is filled through the link a caller stores.
  GameObject& box = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Text& t = widgets::Label(e, "Text", box, "", font);
  t.alignment = align;
  return t;
}

engine::Text& Caption(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, float font,
                      const TextPair& text, Vec2 position = {},
                      engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  GameObject& box = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Text& t = widgets::Line(e, "Line", box, {0.5f, 0.5f}, size, font, text);
  t.alignment = align;
  return t;
}

engine::Button& Control(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                        const TextPair& label, float font, Vec2 position = {}) {
  engine::Button& b = widgets::Button(e, name, parent, anchor, size, label);
  b.gameObject().GetComponent<engine::UiRect>()->Place(anchor, size, position);
  if (engine::Text* t = widgets::ButtonLabel(b)) t->fontSize = font;
  return b;
}

// Places the X in the upper right corner but connects nothing: the caller adds the operation to
// the button it gets back.
engine::Button& CloseControl(engine::Engine& e, const char* name, GameObject& parent) {
  engine::Button& close = widgets::MakeButton(e, name, parent, {1, 1}, {110, 110}, "X");
  close.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {110, 110}, {-75, -70});
  return close;
}

// The 45 kind figures, each named and drawn as the enemy its kind comes
// from, facing the viewer; kind k stands at the place of its zone, so that
// one role's nine fill the row. All start hidden.
GameObject& BuildFigures(engine::Engine& e, GameObject& place, engine::Vec3 altar, Summon& summon) {
  GameObject& figures = e.CreateObject("AltarFigures", &place);
  // Starts four steps left of the altar, so zone 4, the middle of nine, stands straight behind it.
  const engine::Vec3 row{altar.x - kFigureSpacing * 4, 0, altar.z + kFiguresBehind};
  for (int k = 0; k < kUnitKinds; ++k) {
    GameObject& figure = e.CreateObject(AllyTable::LookOf(k), &figures);
    // Only the zone moves the figure: kind 14 is zone 2 and stands 4 units right of the start, and
    // the five roles of a zone share that spot.
    const engine::Vec3 at = row + engine::Vec3{kFigureSpacing * static_cast<float>(altar::ZoneOf(k)), 0, 0};
    figure.transform.SetPosition(at);
    figure.transform.LookAt(at - engine::Vec3{0, 0, 1});
    engine::Look& look = figure.AddComponent<engine::Look>();
    look.shape = engine::Look::Shape::Disc;
    look.color = {0.6f, 0.85f, 0.7f, 1};
    look.width = altar::IsCaptain(k) ? 1.6f : 1.1f;
    look.order = 5;
    figure.SetActive(false);
  }
  GameObject& effect = e.CreateObject("ComeBack3", &place);
  // Four steps from the row's start, so back at the altar's x and in the middle of the figures.
  effect.transform.SetPosition(row + engine::Vec3{kFigureSpacing * 4, 0, 0});
  effect.AddComponent<engine::ParticleEffect>().startColor = {0.6f, 1.0f, 0.6f, 1};
  effect.AddComponent<Deactive>();
  effect.SetActive(false);
  // Set here rather than in BuildSummonAltar, so a station without a parent gets neither the
  // figures nor this effect.
  summon.effGo = &effect;
  return figures;
}

}  // namespace

Summon& BuildSummonAltar(engine::Engine& e, GameObject& station) {
  Summon& altar = station.AddComponent<Summon>();
  // Looked up once by tag while building, so the tagged object has to be in the scene by now for
  // the link to be set.
  altar.player = e.FindObjectWithTag("Player");
  altar.parent = UnitHolder();
  altar.summon = UnitHolder();
  // The figures are made beside the station, as children of its parent, so they need one. Without
  // it the rest of the altar is still built and monParent stays as Summon set it.
  if (GameObject* place = station.parent()) {
    altar.monParent = &BuildFigures(e, *place, station.transform.position(), altar);
  }
  BuildAltarWindow(e, altar);
  // The back key closes a popup over the unit page first, else the window.
  engine::Ref<Summon> ref = &altar;
  // Two separate closers, one for the popups and one for the window. The Ref is tested on each
  // call, as the panel list may still hold the closers when the altar is gone.
  State().panels.AddPopupCloser([ref] {
    if (Summon* s = ref.get()) s->ClosePopup();
  });
  State().panels.AddPanelCloser([ref] {
    if (Summon* s = ref.get()) s->CloseWindow();
  });
  return altar;
}

Remover& BuildRemover(engine::Engine& e, GameObject& station) {
  Remover& remover = station.AddComponent<Remover>();
  remover.summon = UnitHolder();
  remover.heal = SoundClips::Shipped().Clip("heal");
  engine::Ref<Remover> ref = &remover;
  GameObject& canvas = Canvas(e, "RemoverCanvas");
  GameObject& panel = Frame(e, "RemoverPanel", canvas, {0.5f, 0.5f}, {960, 1000}, "army.popup").gameObject();
  // Makes the popup's surface take taps, so they do not fall through to what lies behind it.
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  Caption(e, "Title", panel, {0.5f, 1}, {880, 90}, 48, "army.remover.title"_text, {0, -80});
  Caption(e, "Info", panel, {0.5f, 1}, {860, 180}, 32, "army.remover.info"_text, {0, -230});
  Control(e, "RemoveAllBtn", panel, {0.5f, 0.5f}, {620, 120}, "army.remover.all"_text, 34, {0, 20}).AddCall(remover, "All");
  Control(e, "RemoveExceptBtn", panel, {0.5f, 0.5f}, {620, 120}, "army.remover.except"_text, 34, {0, -140})
      .AddCall(remover, "Except");
  Caption(e, "Kept", panel, {0.5f, 0.5f}, {860, 70}, 28, "army.remover.kept"_text, {0, -235});
  Control(e, "RemoverClose", panel, {0.5f, 0}, {360, 110}, "army.popup.close"_text, 32, {0, 110})
      .AddCall(remover, "close");
  // Two coloured glows over the panel, violet for i = 0 and red for i = 1, linked as eff1 and eff2
  // and hidden until the remover shows them.
  for (int i = 0; i < 2; ++i) {
    GameObject& effect = Frame(e, i == 0 ? "ReleaseAll" : "ReleaseWeak", panel, {0.5f, 0.5f}, {900, 940}, "army.glow")
                             .gameObject();
    effect.GetComponent<engine::Image>()->color = i == 0 ? engine::Color{0.7f, 0.6f, 1, 0.6f}
                                                         : engine::Color{1, 0.5f, 0.5f, 0.6f};
    effect.SetActive(false);
    (i == 0 ? remover.eff1 : remover.eff2) = &effect;
  }
  panel.SetActive(false);
  remover.pop = &panel;
  State().panels.AddPanelCloser([ref] {
    Remover* r = ref.get();
    if (r == nullptr) return;
    // close runs only when the panel is showing, so the back key leaves a remover that is not open
    // alone.
    if (engine::GameObject* shown = r->pop.get(); shown != nullptr && shown->activeSelf()) r->close();
  });
  return remover;
}

Stat& BuildStatKeeper(engine::Engine& e, GameObject& station) {
  Stat& keeper = station.AddComponent<Stat>();
  GameObject& canvas = Canvas(e, "SummonStatCanvas");
  // The reel component sits on the canvas, which stays active, rather than on the deck, which is
  // hidden at the end of its building.
  SlotMachineMgrSummon& reel = canvas.AddComponent<SlotMachineMgrSummon>();

  GameObject& window = widgets::Panel(e, "SummonStatWindow", canvas, widgets::kScreen, false);
  window.GetComponent<engine::Image>()->sprite = "army.window";
  SummonStat& stats = window.AddComponent<SummonStat>();
  stats.reel = &reel;
  Caption(e, "Title", window, {0.5f, 1}, {800, 90}, 52, "army.stats.title"_text, {0, -70});
  CloseControl(e, "SummonStatClose", window).AddCall(stats, "Close");
  stats.MonsterKill = &Text(e, "Kills", window, {0.5f, 1}, {960, 130}, 34, {0, -220});

  const TextPair* names[] = {&"army.stats.melee"_text, &"army.stats.ranged"_text, &"army.stats.hp"_text,
                             &"army.stats.move"_text, &"army.stats.speed"_text};
  // Runs in step with names, so position k is one stat in both: 3 is move and 4 attack speed, as
  // in the points PreviewOf reads. SubAtk therefore serves the speed row.
  const engine::Name redeal[] = {"SubMelee", "SubRange", "SubHp", "SubMove", "SubAtk"};
  for (int k = 0; k < 5; ++k) {
    const std::string rowName = "StatRow" + std::to_string(k);
    // Row 0 is at 1430 and row 4 at 1430 - 820 = 610; steps of 205 against a height of 180 leave
    // 25 between rows.
    GameObject& row = Frame(e, rowName.c_str(), window, {0.5f, 0}, {1000, 180}, "army.frame",
                            {0, 1430 - 205.0f * static_cast<float>(k)})
                          .gameObject();
    Frame(e, "Icon", row, {0, 0.5f}, {120, 120}, altar::StatSprite(k).c_str(), {90, 0});
    Caption(e, "Name", row, {0, 0.5f}, {330, 70}, 32, *names[k], {350, 30}, engine::TextAlign::MiddleLeft);
    stats.stat[static_cast<size_t>(k)] = &Text(e, "Points", row, {0, 0.5f}, {130, 70}, 40, {260, -35},
                                               engine::TextAlign::MiddleLeft);
    stats.statPt[static_cast<size_t>(k)] = &Text(e, "Effect", row, {0, 0.5f}, {180, 70}, 34, {430, -35},
                                                 engine::TextAlign::MiddleLeft);
    Control(e, ("RedealBtn" + std::to_string(k)).c_str(), row, {1, 0.5f}, {330, 100}, "army.stats.redeal"_text, 28,
            {-185, 0})
        .AddCall(stats, redeal[k]);
  }
  Control(e, "NewPointBtn", window, {0.5f, 0}, {520, 130}, "army.stats.new_point"_text, 38, {0, 260})
      .AddCall(stats, "Upgrade");

  // The reel over the window.
  GameObject& deck = Frame(e, "StatReel", window, {0.5f, 0.5f}, {820, 900}, "army.popup").gameObject();
  deck.GetComponent<engine::Image>()->raycastTarget = true;
  Caption(e, "Title", deck, {0.5f, 1}, {760, 80}, 40, "army.reel.title"_text, {0, -70});
  // The window onto the strip: one cell of it.
  GameObject& view = Frame(e, "ReelView", deck, {0.5f, 0.5f}, {150, 150}, "army.portrait", {0, 120}).gameObject();
  view.AddComponent<engine::Mask>();
  GameObject& strip = widgets::Widget(e, "Strip", view, {0.5f, 0.5f}, {160, 160});
  // The <= makes one cell more than ItemCnt, so SlotSprite needs ItemCnt + 1 entries while
  // SkillSprite needs ItemCnt. The cells run downwards 150 apart and start on the sprite of stat
  // 0.
  for (int p = 0; p <= SlotMachineMgrSummon::ItemCnt; ++p) {
    engine::Image& cell = Frame(e, ("Cell" + std::to_string(p)).c_str(), strip, {0.5f, 0.5f}, {150, 150},
                                altar::StatSprite(0).c_str(), {0, -150.0f * static_cast<float>(p)});
    reel.SlotSprite[static_cast<size_t>(p)] = &cell;
  }
  for (int k = 0; k < SlotMachineMgrSummon::ItemCnt; ++k) reel.SkillSprite[static_cast<size_t>(k)] = altar::StatSprite(k);
  // The reel gets the strip as a whole, so moving this one rectangle carries the cells past the
  // mask.
  reel.SlotSkillObject = strip.GetComponent<engine::UiRect>();
  reel.result1 = &Text(e, "Result", deck, {0.5f, 0.5f}, {760, 90}, 36, {0, -60});
  engine::Button& ok = Control(e, "ReelResultBtn", deck, {0.5f, 0}, {330, 110}, "army.reel.ok"_text, 32, {-180, 110});
  // A lambda instead of AddCall, since ClickBtn takes an argument.
  ok.AddListener([ref = engine::Ref<SlotMachineMgrSummon>(&reel)] {
    if (SlotMachineMgrSummon* r = ref.get()) r->ClickBtn(0);
  });
  reel.Slot = &ok;
  Control(e, "ReelAgainBtn", deck, {0.5f, 0}, {330, 110}, "army.reel.again"_text, 28, {180, 110})
      .AddCall(reel, "Restart");
  // The relay is on the deck while the reel is on the canvas, so it needs a link back to the reel.
  deck.AddComponent<ReelRelay>().reel = &reel;
  deck.SetActive(false);
  reel.panel = &deck;
  reel.statWindow = &stats;
  reel.startClip = SoundClips::Shipped().Clip("reelStart");
  reel.clickClip = SoundClips::Shipped().Clip("click");
  stats.Deck = &deck;

  keeper.summonPop = &window;
  // The back key: the reel's result is taken as its tap would (a spin runs to
  // its end), else the window closes.
  engine::Ref<SlotMachineMgrSummon> reelRef = &reel;
  State().panels.AddPopupCloser([reelRef] {
    SlotMachineMgrSummon* r = reelRef.get();
    // While a spin runs the key does nothing here; afterwards it acts as the result button, with
    // the same argument 0.
    if (r == nullptr || r->isDoing) return;
    if (engine::GameObject* shown = r->panel.get(); shown != nullptr && shown->activeSelf()) r->ClickBtn(0);
  });
  engine::Ref<SummonStat> statsRef = &stats;
  State().panels.AddPanelCloser([statsRef] {
    if (SummonStat* s = statsRef.get()) s->CloseWindow();
  });
  // The mark hangs on the station's first child, so the figure has to be there before this runs.
  // Without a child no alarm is linked.
  if (station.transform.childCount() > 0) {
    GameObject& keeperFigure = station.transform.GetChild(0)->gameObject();
    GameObject& mark = e.CreateObject("StatMark", &keeperFigure);
    mark.transform.SetLocalPosition({0, 0, 1.4f});
    engine::Look& look = mark.AddComponent<engine::Look>();
    look.shape = engine::Look::Shape::Disc;
    look.color = {1.0f, 0.85f, 0.2f, 1};
    look.width = 0.6f;
    look.order = 6;
    mark.SetActive(false);
    keeper.alarm = &mark;
  }
  return keeper;
}

SummonStart& BuildSummonStart(engine::Engine& e, GameObject& station) {
  SummonStart& start = station.AddComponent<SummonStart>();
  GameObject& canvas = Canvas(e, "AltarIntroCanvas");
  GameObject& window = Frame(e, "AltarIntro", canvas, {0.5f, 0.5f}, {960, 1100}, "army.popup").gameObject();
  window.GetComponent<engine::Image>()->raycastTarget = true;
  Caption(e, "Title", window, {0.5f, 1}, {880, 90}, 48, "army.intro.title"_text, {0, -80});
  Caption(e, "Info", window, {0.5f, 0.5f}, {840, 640}, 32, "army.intro.info"_text, {0, 40},
          engine::TextAlign::MiddleLeft);
  Control(e, "AltarIntroClose", window, {0.5f, 0}, {360, 110}, "army.popup.close"_text, 32, {0, 110})
      .AddCall(start, "Off");
  window.SetActive(false);
  start.first = &window;
  State().panels.AddPanelCloser([ref = engine::Ref<SummonStart>(&start)] {
    // Off is called without a look at whether the window shows, unlike in the remover, so that
    // check is left to Off.
    if (SummonStart* s = ref.get()) s->Off();
  });
  return start;
}

}  // namespace game
