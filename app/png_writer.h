#pragma once
// Writes 8-bit RGBA pixels as a PNG file (libpng).
#include <string>

namespace app {

bool WritePng(const std::string& path, const unsigned char* rgba, int width, int height, int pitch,
              std::string* error);

}  // namespace app
