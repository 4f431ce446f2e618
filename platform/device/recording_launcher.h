#pragma once
// A ProcessLauncher that starts nothing and remembers every call.
#include <string>
#include <vector>

#include "platform/device/process_launcher.h"

namespace engine {

class RecordingLauncher : public ProcessLauncher {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> args;
  };
  bool Launch(const std::string& program, const std::vector<std::string>& args) override {
    calls.push_back({program, args});
    return succeed;
  }
  std::vector<Call> calls;
  bool succeed = true;  // what Launch reports
};

}  // namespace engine
