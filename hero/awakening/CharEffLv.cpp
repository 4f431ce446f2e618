/*
 * Shows the hero's awakening step and lets a button raise it. Build lays out the widgets and ties
 * the button to Upgrade; switching the panel on runs Refresh, which fetches the record and draws
 * level, tab and badge. Upgrade checks the hero's level, changes the record, saves it, and then
 * redraws from it, stat lines included. The drawing helpers read the playerData pointer, so
 * Refresh or Upgrade must have set it first.
 */
#include "hero/awakening/CharEffLv.h"

#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "platform/runtime/format.h"

namespace game {

// The button and the engine reach these by name, so the strings must match those used in calls
// such as AddCall in Build.
void CharEffLv::Methods(engine::MethodTable& t) {
  t.Method("Upgrade", &CharEffLv::Upgrade);
  t.Routine("FadeInOut", &CharEffLv::FadeInOut);
}

void CharEffLv::OnEnable() { Refresh(); }

void CharEffLv::Refresh() {
  playerData = &PlayerData::Instance();
  WriteLevel();
  for (int k = 0; k < 6; ++k) engine::ShowIfAlive(tabEff[k], playerData->charLv == k);
  // Past step 5 the loop has switched every tab off, so the last tab and aura are lit instead.
  if (playerData->charLv > 5) {
    engine::ShowIfAlive(tabEff[5], true);
    engine::ShowIfAlive(charEff[5], true);
  }
  if (playerData->PlayerLv >= RequiredLevel(playerData->charLv)) engine::ShowIfAlive(avail, true);
}

void CharEffLv::WriteLevel() {
  PlayerData& p = *playerData;
  if (engine::Text* line = Lv.get()) {
    line->SetText(p.Pick("awakening.level.head"_text) + std::to_string(p.charLv) + p.Pick("awakening.level.hero"_text) +
                  engine::Format::Shown(p.PlayerLv));
  }
}

// Lights the one tab, and with `auras` the one aura, whose index equals the step; steps above 5
// keep the last of each.
void CharEffLv::ShowSteps(bool auras) {
  const int step = playerData->charLv;
  for (int k = 0; k < 6; ++k) engine::ShowIfAlive(tabEff[k], step == k);
  if (auras)
    for (int k = 0; k < 6; ++k) engine::ShowIfAlive(charEff[k], step == k);
  if (step > 5) {
    engine::ShowIfAlive(tabEff[5], true);
    engine::ShowIfAlive(charEff[5], true);
  }
}

void CharEffLv::Upgrade() {
  playerData = &PlayerData::Instance();
  PlayerData& p = *playerData;
  EffectSet& notices = EffectSet::Instance();
  // Taken from the step before the increment: at charLv 2 the hero needs level 30, and once he is
  // at 3 the badge below asks for 40.
  const int needed = RequiredLevel(p.charLv);
  if (p.PlayerLv < needed) {
    const std::string level = std::to_string(needed);
    notices.TextSet(p.Pick("awakening.need_level.head"_text) + level + p.Pick("awakening.need_level.tail"_text));
    return;
  }
  p.charLv += 1;
  engine::ShowIfAlive(upEff, true);
  CameraMovement::Instance().OnShakeCamera(2, 0.1f);
  StartRoutine(FadeInOut());

  notices.TextSet(p.Pick("awakening.step"_text));
  notices.TextSet(p.Pick("awakening.hp"_text));
  notices.TextSet(p.Pick("awakening.avoid"_text));
  notices.TextSet(p.Pick("awakening.bullet"_text));
  notices.TextSet(p.Pick("awakening.control"_text));

  // The gains come from the basic values, not the current ones, so they do not compound: a
  // controlBasic of 10 adds 5 at each step. Current command rises with its maximum, while current
  // HP and mana are left as they are.
  p.control += 0.5f * p.controlBasic;
  p.currentControl += 0.5f * p.controlBasic;
  p.maxHp += p.maxHpBasic;
  p.avoid += 3;
  p.bullet += 0.5f * p.bulletBasic;

  // Must follow the increment, so that the save holds the new step.
  p.Store(&PlayerRecord::charLv);
  p.Save();

  ShowSteps(true);
  engine::ShowIfAlive(avail, p.PlayerLv >= RequiredLevel(p.charLv));
  WriteLevel();
  WriteSummary();
}

void CharEffLv::WriteSummary() {
  const PlayerData& p = *playerData;
  using engine::Format;
  struct Line {
    engine::Ref<engine::Text>* text;
    float value;
    int decimals;
  };
  // Each row ties a text to its value and decimals. The values are passed slightly lowered: an
  // avoid of 12 goes to the formatter as 11.9.
  const Line lines[] = {
      {&power, p.dmg - 0.1f, 0},          {&attackspeed, p.attackspeed - 0.01f, 2},
      {&hp, p.maxHp - 0.1f, 0},           {&bullet, p.bullet - 0.1f, 0},
      {&time, p.control - 0.1f, 0},       {&avoid, p.avoid - 0.1f, 1},
      {&moving, p.movespeed - 0.1f, 1},   {&critical, p.critical - 0.1f, 0},
      {&criticalpower, p.criticalPower - 0.1f, 0},
  };
  for (const Line& line : lines)
    if (engine::Text* text = line.text->get()) text->SetText(Format::Grouped(line.value, line.decimals));
}

engine::Routine CharEffLv::FadeInOut() {
  engine::Image* image = FadeInOutImg.get();
  if (image == nullptr) co_return;
  image->gameObject().SetActive(true);
  // Ten or so steps from opaque to clear, about one second at the default flashStep.
  for (float alpha = 1; alpha >= 0; alpha -= 0.1f) {
    image->color = {1, 1, 1, alpha};
    co_await engine::WaitSeconds(flashStep);
    // The image may be destroyed during the wait, so it is fetched again before it is touched.
    image = FadeInOutImg.get();
    if (image == nullptr) co_return;
  }
  image->gameObject().SetActive(false);
}

CharEffLv& CharEffLv::Build(engine::Engine& e, engine::GameObject& canvas) {
  using namespace widgets;
  engine::GameObject& panel = Panel(e, "CharEffLv", canvas, {1000, 1600}, false);
  // Opened over the equipment window, it covers it: no stat of the window
  // shows through its own.
  panel.GetComponent<engine::Image>()->color = {0, 0, 0, 1};
  CharEffLv& c = panel.AddComponent<CharEffLv>();
  for (int k = 0; k < 6; ++k) {
    const std::string tab = "Tab" + std::to_string(k);
    // Six tabs in a row, from x = 0.1 to 0.9.
    c.tabEff[k] = &Widget(e, tab.c_str(), panel, {0.1f + 0.16f * k, 0.92f}, {140, 60});
    c.tabEff[k]->SetActive(false);
    const std::string aura = "Aura" + std::to_string(k);
    c.charEff[k] = &Widget(e, aura.c_str(), panel, {0.5f, 0.72f}, {500, 500});
    c.charEff[k]->SetActive(false);
  }
  c.upEff = &Widget(e, "UpEff", panel, {0.5f, 0.72f}, {600, 600});
  c.upEff->SetActive(false);
  c.avail = &Widget(e, "Avail", panel, {0.8f, 0.12f}, {80, 80});
  c.avail->SetActive(false);
  c.Lv = &Label(e, "Lv", Widget(e, "LvBox", panel, {0.5f, 0.5f}, {900, 200}), "");
  struct Stat {
    const char* name;
    engine::Ref<engine::Text> CharEffLv::*field;
  };
  // Pointers to members let one loop create and assign the labels; the loop's 9 must match the
  // number of rows here.
  const Stat stats[] = {{"power", &CharEffLv::power},       {"attackspeed", &CharEffLv::attackspeed},
                        {"hp", &CharEffLv::hp},             {"bullet", &CharEffLv::bullet},
                        {"time", &CharEffLv::time},         {"avoid", &CharEffLv::avoid},
                        {"moving", &CharEffLv::moving},     {"critical", &CharEffLv::critical},
                        {"criticalpower", &CharEffLv::criticalpower}};
  for (int i = 0; i < 9; ++i) {
    // Three columns, filled row by row: i = 4 lands at x 0.5, y 0.32.
    const float x = 0.2f + 0.3f * (i % 3), y = 0.38f - 0.06f * (i / 3);
    c.*stats[i].field = &Label(e, stats[i].name, Widget(e, stats[i].name, panel, {x, y}, {300, 60}), "", 32);
  }
  Button(e, "UpgradeBtn", panel, {0.5f, 0.12f}, {400, 120}, "awakening.button"_text)
      .AddCall(c, "Upgrade");
  // Hung on the canvas rather than the panel and twice the screen's size, so the flash covers
  // everything around the panel too.
  engine::GameObject& flash = Widget(e, "FadeInOutImg", canvas, {0.5f, 0.5f}, {kScreen.x * 2, kScreen.y * 2});
  engine::Image& image = flash.AddComponent<engine::Image>();
  image.color = {1, 1, 1, 0};
  c.FadeInOutImg = &image;
  flash.SetActive(false);
  return c;
}

}  // namespace game
