/*
 * Builds the coupon box and links it to the menu hub. The box, its input field and the redeeming
 * callback are handed to InventoryUI, whose CouponGo and CouponConfirm the buttons call. The box
 * is also registered with the panel state, which gets one function to open it and one to close it.
 */
#include "rewards/coupons/CouponPanel.h"

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "items/hub/InventoryUI.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_rect.h"
#include "rewards/coupons/Coupons.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;

constexpr int kSortOrder = 19;
constexpr int kCodeLimit = 40;

// Looks through direct children only and returns the first of that name, or null.
GameObject* ChildNamed(GameObject& parent, const char* name) {
  for (int i = 0; i < parent.transform.childCount(); ++i) {
    GameObject& c = parent.transform.GetChild(i)->gameObject();
    if (c.name() == name) return &c;
  }
  return nullptr;
}

}  // namespace

void BuildCouponPart(engine::Engine& e) {
  InventoryUI& hub = InventoryUI::Instance();
  GameObject& canvas = e.CreateObject("CouponCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  GameObject& box = widgets::Panel(e, "CouponPop", canvas, {900, 640}, false);
  box.GetComponent<engine::Image>()->color = widgets::kPopupColor;
  hub.couponPop = &box;
  widgets::Line(e, "Title", box, {0.5f, 0.84f}, {760, 90}, 46, "coupon.title"_text);
  GameObject& field = widgets::Widget(e, "CouponCode", box, {0.5f, 0.55f}, {760, 110});
  field.AddComponent<engine::Image>().color = {0.15f, 0.15f, 0.2f, 1};
  engine::InputField& input = field.AddComponent<engine::InputField>();
  input.SetCharacterLimit(kCodeLimit);
  input.textComponent = &widgets::Label(e, "Text", field, "", 36);
  engine::Text& placeholder = widgets::Line(e, "Placeholder", field, {0.5f, 0.5f}, {740, 100}, 36, "coupon.hint"_text);
  placeholder.color = {0.6f, 0.6f, 0.6f, 1};
  input.placeholder = &placeholder;
  hub.CouponCode = &input;
  widgets::Button(e, "CouponConfirm", box, {0.5f, 0.2f}, {360, 120}, "coupon.confirm"_text).AddCall(hub, "CouponConfirm");
  // The callback passes the code alone, so Redeem falls back on the shipped table.
  hub.redeemCoupon = [](const std::string& code) { Coupons::Redeem(code); };

  // The options panel's coupon button.
  GameObject* options = e.FindObject("Options");
  // Options or its panel may be absent. The box is still built then, but hub.option and the button
  // that opens it are not set.
  GameObject* panel = options != nullptr ? ChildNamed(*options, "OptionPanel") : nullptr;
  if (panel != nullptr) {
    hub.option = panel;
    widgets::Button(e, "CouponBtn", *panel, {0.5f, 0.19f}, {360, 90}, "coupon.open"_text).AddCall(hub, "CouponGo");
  }
  // The closer outlives this function, so it keeps a Ref by value and asks it for the object at
  // each call, doing nothing if that is gone or already hidden.
  engine::Ref<GameObject> shown = &box;
  State().panels.SetOpener(panels::kCoupon, [] { InventoryUI::Instance().CouponGo(); });
  State().panels.AddPanelCloser([shown] {
    if (GameObject* b = shown.get(); b != nullptr && b->activeSelf()) {
      b->SetActive(false);
    }
  });
}

}  // namespace game
