/*
 * Turns RGBA pixels in memory into a PNG file through libpng, closing what it has opened on every
 * return.
 */
#include "app/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace app {

bool WritePng(const std::string& path, const unsigned char* rgba, int width, int height, int pitch,
              std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (error) *error = "libpng could not start";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Steps by pitch, not width * 4, as rows may be padded: with pitch 2176, row 2 starts at byte
    // 4352.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<ptrdiff_t>(y) * pitch);
  }
  // A libpng error in the calls below jumps back here; rows is built earlier, so the jump skips no
  // destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    if (error) *error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at this close, so its result decides success.
  return std::fclose(file) == 0;
}

}  // namespace app
