#pragma once
// What the fuzz targets share: a scratch folder for the one process (in
// memory where the machine has /dev/shm), removed when the process ends, and
// writing an input into a file there for the readers that take a path.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline const std::filesystem::path& ScratchFolder() {
  struct Folder {
    Folder() {
      std::error_code error;
      std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                                                                      : std::filesystem::temp_directory_path();
      std::string pattern = (base / "vq_fuzz_XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code error;
      std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
  };
  static Folder folder;
  return folder.path;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes `bytes` to `name` in the scratch folder and returns its path.
inline std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes) {
  std::filesystem::path path = ScratchFolder() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace fuzz
