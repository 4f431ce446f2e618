#pragma once
// Opening a web page or a mail link in the desktop's own programs, through
// `xdg-open` started by the current ProcessLauncher (Services). Headless, the
// recording launcher keeps the calls and Opened() lists every URL handed over.
//
// Only http, https and mailto URLs are opened: the URL is passed to xdg-open
// as its single argument, so anything else (a file path, a leading '-') is
// refused with a warning.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Links {
 public:
  // RFC 3986 percent-encoding of UTF-8 text: letters, digits and "-._~" stay,
  // every other byte becomes %XX (upper-case hex); a space is %20, never '+'.
  static std::string Escape(std::string_view text);
  // "mailto:" + address + "?subject=" + Escape(subject) + "&body=" + Escape(body).
  // The address keeps '@' and is escaped like the rest otherwise.
  static std::string MailToUrl(std::string_view address, std::string_view subject, std::string_view body);

  bool OpenUrl(const std::string& url);
  bool MailTo(std::string_view address, std::string_view subject, std::string_view body);

  const std::vector<std::string>& Opened() const { return opened_; }
  void ClearOpened() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
