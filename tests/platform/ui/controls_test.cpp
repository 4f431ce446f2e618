/*
 * Drives sliders, toggles and input fields through direct setters and through simulated touches
 * and typing, then checks the value, the callbacks and the linked parts that show it. Touch input
 * follows one order: begin the input frame, record the touch, step the engine so that the controls
 * react. Setters act at once and need no step. A last test checks that copies of a template point
 * at their own parts and not at those of the template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace engine::uitest {
namespace {

class ControlsTest : public UiFixture {
 protected:
  // A 1000 x 40 slider centred on the screen (x 40 .. 1040) with a fill.
  Slider& MakeSlider(std::vector<float>* changes) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeRect(canvas, "Slider", {1000, 40});
    o.AddComponent<Image>();
    Slider& s = o.AddComponent<Slider>();
    GameObject& fill = engine.CreateObject("Fill", &o);
    UiRect& fr = fill.AddComponent<UiRect>();
    // Stretched over the slider to begin with; the slider then shows its value by moving
    // anchorMax.x, which is what the tests read.
    fr.Stretch();
    // The fill lies on top of the slider's own image, so it must not catch the presses meant for
    // the slider.
    fill.AddComponent<Image>().raycastTarget = false;
    s.fillRect = &fr;
    // The lambda keeps the raw pointer, so the vector must outlive every change of the slider.
    // Null means that nothing is recorded.
    if (changes) s.onValueChanged.push_back([changes](float v) { changes->push_back(v); });
    return s;
  }
};

TEST_F(ControlsTest, SliderKeepsItsValueInRange) {
  std::vector<float> changes;
  Slider& hp = MakeSlider(&changes);
  struct Case {
    float set, want;
  } cases[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-3.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  // The cases build on each other. NaN becomes 0 while the value is already 0 after -3, so it
  // makes no call: five sets give four changes.
  for (const Case& c : cases) {
    hp.SetValue(c.set);
    EXPECT_EQ(hp.value(), c.want) << c.set;
  }
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.0f, 1.0f})) << "only real changes are told";
  EXPECT_FLOAT_EQ(hp.fillRect->anchorMax.x, 1.0f);

  hp.SetRange(-80, 20);  // a volume in dB; the value 1 stays inside
  hp.SetValue(-100);
  EXPECT_EQ(hp.value(), -80);
  EXPECT_EQ(hp.normalizedValue(), 0);
  hp.wholeNumbers = true;
  // -30.4 rounds to -30, and (-30 + 80) / 100 puts the fill at 0.5.
  hp.SetValue(-30.4f);
  EXPECT_EQ(hp.value(), -30);
  EXPECT_FLOAT_EQ(hp.fillRect->anchorMax.x, 0.5f);

  hp.SetRange(5, 5);  // an empty range
  EXPECT_EQ(hp.value(), 5);
  // With min equal to max the position would be 0 / 0; it is defined as 0 instead.
  EXPECT_EQ(hp.normalizedValue(), 0);
}

TEST_F(ControlsTest, SliderFollowsThePressAndDrag) {
  std::vector<float> changes;
  Slider& volume = MakeSlider(&changes);
  input.BeginFrame();
  // The slider starts at x = 40 and is 1000 wide, so (290 - 40) / 1000 = 0.25.
  input.TouchDown(0, 290, 960);  // a quarter along
  engine.Step(0.016f);
  EXPECT_FLOAT_EQ(volume.value(), 0.25f);
  input.BeginFrame();
  // The slider covers y 940 to 980, so this point is off it in both directions. The drag stays
  // with the control that took the press, and the value stops at the end of the range.
  input.TouchMove(0, 2000, 900);  // far past the end, off the slider
  engine.Step(0.016f);
  EXPECT_FLOAT_EQ(volume.value(), 1.0f);
  input.BeginFrame();
  input.TouchUp(0);
  engine.Step(0.016f);
  // Releasing the touch adds no third change.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));

  volume.interactable = false;
  // A tap in the middle would set 0.5 if the slider still reacted.
  ui::TapAt(engine, {540, 960});
  EXPECT_FLOAT_EQ(volume.value(), 1.0f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
  GameObject& canvas = MakeCanvas();
  GameObject& o = MakeRect(canvas, "Push", {100, 100});
  o.AddComponent<Image>();
  Toggle& t = o.AddComponent<Toggle>();
  Image& mark = MakeImage(o, "Check", {50, 50});
  // The mark covers the middle of the toggle, where the taps land, and must let them through.
  mark.raycastTarget = false;
  t.graphic = &mark;
  std::vector<bool> seen;
  t.onValueChanged.push_back([&](bool on) { seen.push_back(on); });

  // Sets a known start: the mark follows, but no callback runs, so seen is still empty before the
  // first tap.
  t.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.enabled());
  ui::TapAt(engine, {540, 960});
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(mark.enabled());
  ui::TapAt(engine, {540, 960});
  t.SetIsOn(false);  // no change, no call
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Builds one field with a label for its text and a hint for when it is empty. Both texts cover the
// whole field, so their raycastTarget is off and taps reach the field itself.
class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeRect(canvas, "CntSet", {400, 100});
    o.AddComponent<Image>();
    field = &o.AddComponent<InputField>();
    label = &MakeRect(o, "Text", {400, 100}).AddComponent<Text>();
    label->raycastTarget = false;
    hint = &MakeRect(o, "Placeholder", {400, 100}).AddComponent<Text>();
    hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = hint;
  }
  // Raw pointers to components of the objects made in the constructor; the fixture does not delete
  // them.
  InputField* field;
  Text* label;
  Text* hint;
};

TEST_F(InputFieldTest, TextIsFilteredAndCutToTheLimit) {
  // The minus sign counts towards the limit, so "-12345" cut to 3 gives "-12". It is kept only at
  // the front, which turns "1-2a3" into "123". A decimal keeps its first point and drops later
  // ones. A limit of 0 means no limit.
  struct Case {
    InputContentType type;
    int limit;
    const char* in;
    const char* want;
  } cases[] = {
      {InputContentType::Standard, 5, "abcdefgh", "abcde"},
      {InputContentType::Standard, 3, "가나다라", "가나다"},  // characters, not bytes
      {InputContentType::Standard, 2, "a\xff\xfe" "b", "a\xff"},  // malformed bytes count one each
      {InputContentType::Standard, 2, "\xea\xb0", "\xea\xb0"},  // a cut-off sequence is two bytes
      {InputContentType::Standard, 0, "no limit at all", "no limit at all"},
      {InputContentType::IntegerNumber, 3, "-12345", "-12"},
      {InputContentType::IntegerNumber, 0, "1-2a3", "123"},
      {InputContentType::DecimalNumber, 0, "1.2.3", "1.23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // One field serves all cases, so type and limit are set before the text they are to filter.
    field->contentType = c.type;
    field->SetCharacterLimit(c.limit);
    field->SetText(c.in);
    EXPECT_EQ(field->text(), c.want);
    EXPECT_EQ(label->text, c.want);
  }
  field->contentType = InputContentType::Standard;
  field->SetCharacterLimit(0);
  field->SetText("long text");
  field->SetCharacterLimit(4);  // lowering the limit cuts what is there
  EXPECT_EQ(field->text(), "long");
  // Emptying the text brings the placeholder back.
  field->SetText("");
  EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, TypingGoesToTheTappedFieldUntilItLosesSelection) {
  field->SetCharacterLimit(3);
  std::vector<std::string> ended;
  field->onEndEdit.push_back([&](const std::string& t) { ended.push_back(t); });
  EXPECT_FALSE(ui.TypeText("9")) << "not focused yet";

  ui::TapAt(engine, {540, 960});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(ui.TypeText("12"));
  EXPECT_FALSE(hint->enabled());
  ui.TypeText("345");  // past the limit: cut
  EXPECT_EQ(field->text(), "123");
  // Removes the 3 to make room under the limit of 3. The next character takes three bytes but
  // counts as one, so it fits, and the following Backspace removes it whole.
  ui.Backspace();
  ui.TypeText("한");
  EXPECT_EQ(field->text(), "12한");
  ui.Backspace();
  EXPECT_EQ(field->text(), "12");

  // The field covers y 910 to 1010, so y = 200 misses it and the selection is lost.
  ui::TapAt(engine, {540, 200});  // elsewhere: the edit ends
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
  EXPECT_FALSE(ui.TypeText("7"));
  EXPECT_EQ(field->text(), "12");

  // A focused field whose panel is hidden takes nothing and says so.
  ui::TapAt(engine, {540, 960});
  ASSERT_TRUE(field->isFocused());
  field->gameObject().SetActive(false);
  EXPECT_FALSE(ui.TypeText("7"));
  EXPECT_FALSE(ui.Backspace());
  EXPECT_EQ(field->text(), "12");
}

struct Popup : Component {
  int opened = 0;
  void Pop() { ++opened; }
  // Makes Pop reachable by its name, which is how AddCall binds it below.
  static void Methods(MethodTable& t) { t.Method("Pop", &Popup::Pop); }
};

TEST_F(ControlsTest, CopiesOfATemplateDriveTheirOwnParts) {
  // An overhead bar template: a slider with its fill and a button bound by name.
  GameObject& tpl = engine.CreateTemplate("EnemyCanvas");
  tpl.AddComponent<Canvas>();
  Popup& popup = tpl.AddComponent<Popup>();
  GameObject& bar = engine.CreateObject("Hp", &tpl);
  bar.AddComponent<UiRect>().sizeDelta = {200, 20};
  Slider& slider = bar.AddComponent<Slider>();
  GameObject& fill = engine.CreateObject("Fill", &bar);
  slider.fillRect = &fill.AddComponent<UiRect>();
  Button& b = MakeButton(tpl, "Target", {100, 100}, {}, nullptr);
  // The call is bound to the template's Popup. In a copy it has to reach the copy's Popup, which
  // the counts at the end tell apart.
  b.AddCall(popup, "Pop");
  // Puts the template's fill at 0, so that a copy writing to the wrong fill would show up.
  slider.SetValueWithoutNotify(0);

  GameObject& copy = engine.Instantiate(tpl);
  Slider* s2 = copy.transform.Find("Hp")->gameObject().GetComponent<Slider>();
  s2->SetValue(0.75f);
  EXPECT_FLOAT_EQ(s2->fillRect->anchorMax.x, 0.75f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.0f) << "the template's fill is untouched";
  // The reference itself must lead to the copy's Fill, not merely to a rect with the right
  // anchors.
  EXPECT_EQ(s2->fillRect.get(), copy.transform.Find("Hp/Fill")->gameObject().GetComponent<UiRect>());

  ui::TapAt(engine, {540, 960});
  EXPECT_EQ(copy.GetComponent<Popup>()->opened, 1);
  EXPECT_EQ(popup.opened, 0);
}

}  // namespace
}  // namespace engine::uitest
