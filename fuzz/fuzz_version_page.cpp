// The store page comes from the network: any bytes at all. The version read
// from it is bounded, trimmed and never empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/reminders/VersionMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view page(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> version = game::StoreVersionFromPage(page);
  if (version) {
    if (version->empty() || version->size() > game::kMaxStoreVersionChars) std::abort();
    if (version->front() == ' ' || version->back() == ' ') std::abort();
    if (version->find('<') != std::string::npos) std::abort();
  }
  return 0;
}
