/*
 * Checks a URL and hands it to the current launcher, keeping a list of those whose launch
 * succeeded. MailTo() builds its URL from escaped parts and goes through OpenUrl(), so both routes
 * meet the same checks.
 */
#include "platform/device/links.h"

#include <cctype>

#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Works on bytes, so a UTF-8 character of two bytes becomes two %XX groups. Example: '/' is 0x2F,
// its halves are 2 and 15, and the result is %2F unless `keep` contains it.
std::string EscapeKeeping(std::string_view text, std::string_view keep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (Unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string Links::Escape(std::string_view text) { return EscapeKeeping(text, ""); }

std::string Links::MailToUrl(std::string_view address, std::string_view subject, std::string_view body) {
  return "mailto:" + EscapeKeeping(address, "@") + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

bool Links::OpenUrl(const std::string& url) {
  bool schemeOk = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") ||
                  StartsWithNoCase(url, "mailto:");
  bool clean = true;
  // Rejects control bytes, space and DEL; bytes from 0x80 up pass.
  for (unsigned char c : url) clean = clean && c > 0x20 && c != 0x7f;
  if (!schemeOk || !clean) {
    log::Warning("links: refusing to open '" + url + "' (only http, https and mailto URLs without spaces)");
    return false;
  }
  ProcessLauncher* launcher = Services::Get().launcher;
  // Success means that the program was started, not that a page was shown.
  if (launcher == nullptr || !launcher->Launch("xdg-open", {url})) {
    log::Warning("links: could not open '" + url + "'");
    return false;
  }
  opened_.push_back(url);
  return true;
}

bool Links::MailTo(std::string_view address, std::string_view subject, std::string_view body) {
  if (address.empty()) {
    log::Warning("links: no mail address set");
    return false;
  }
  return OpenUrl(MailToUrl(address, subject, body));
}

}  // namespace engine
