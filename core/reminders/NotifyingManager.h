#pragma once
// Local reminders while the game is in the background or closed: the entry
// tickets are full again, an egg on a spirit altar has hatched, the daily
// gifts have arrived at 18:00. Every pause, resume and quit cancels all
// scheduled reminders; a pause or a quit then schedules them afresh from the
// current state when the "push" setting is "1".
//
// The reminder texts are Korean in both languages.
#include <string>

#include "core/language/Texts.h"
#include "platform/device/notifications.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NotifyingManager : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr const char* kPushKey = "push";
  static constexpr const char* kBellIcon = "icon_bell";
  static constexpr const char* kHeartIcon = "icon_heart";
  static constexpr const char* kAppIcon = "app_icon";
  static constexpr engine::NotificationColor kAccent{1, 0, 0, 1};
  // Tickets below this count get a reminder, after 15 minutes per missing one.
  static constexpr float kTicketsFull = 5;
  static constexpr double kMinutesPerTicket = 15;
  // The daily gifts arrive at this hour of the local day.
  static constexpr int kGiftHour = 18;

  // ---- reminder texts (in Korean whatever the language) ----
  std::string title_short = "reminder.title"_text.ko;
  std::string content_short = "reminder.tickets_full"_text.ko;
  std::string title_short1 = "reminder.title"_text.ko;
  std::string content_short1 = "reminder.spirit_freed"_text.ko;
  std::string title_short2 = "reminder.title"_text.ko;
  std::string content_short2 = "reminder.spirit_freed"_text.ko;
  std::string title_specify = "reminder.title"_text.ko;
  std::string content_specify = "reminder.gifts"_text.ko;

  // ---- scene links (either may be unset) ----
  engine::Ref<engine::GameObject> eff;  // a small effect restarted by the switch
  engine::Ref<engine::Text> check;      // the switch's label

  // The reminder switch of the options panel.
  void PushOn();
  void PushOff();

  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void OnCopied(const engine::CopyMap& map) override;

 private:
  void SetPush(const char* value, const std::string& label);
  static bool PushEnabled();
  void ScheduleReminders();
  void ScheduleAltar(const char* slotKey, const char* timeKey, engine::DateTime now, const std::string& title,
                     const std::string& text);
};

}  // namespace game
