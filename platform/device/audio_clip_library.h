#pragma once
// Audio clips by name. A clip knows its length; its file (when there is one)
// is what the desktop backend plays. LoadFolder registers every .wav and .ogg
// file of a folder under its file name without the extension, reading the
// length from the file's header.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  double length = 0;  // seconds
  std::string path;   // empty: no file, the clip is silent on the desktop
};

class AudioClipLibrary {
 public:
  // Adds or replaces the clip `name`. A negative or NaN length is stored as 0.
  const AudioClip* Add(std::string_view name, double lengthSeconds, std::string_view path = "");
  // Null (with a warning) for an unknown name.
  const AudioClip* Find(std::string_view name) const;
  // Registers the folder's clip files; a file whose length cannot be read is
  // skipped with a warning. Returns how many were registered.
  int LoadFolder(const std::string& folder);
  int Count() const { return static_cast<int>(clips_.size()); }

  // Length in seconds of a PCM .wav or an Ogg Vorbis .ogg file; -1 when the
  // file cannot be read or is not one of those.
  static double ReadFileLength(const std::string& path);

 private:
  // Stable addresses: clips are never removed, only replaced in place.
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace engine
