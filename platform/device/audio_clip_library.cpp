/*
 * Keeps named sound clips with their lengths, worked out from WAV or Ogg headers without decoding
 * the audio. LoadFolder collects a folder's sound files, ReadFileLength picks a parser by
 * extension, and Add stores the result. The parsers signal failure with -1, which LoadFolder turns
 * into a warning and a skip. Each clip has its own heap block, so pointers handed out by Add and
 * Find survive later additions while the library lives.
 */
#include "platform/device/audio_clip_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/runtime/log.h"

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t Le64(const unsigned char* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }

// Walks the RIFF chunks until "data", whose size divided by the byte rate gives seconds: 352800
// bytes at 176400 per second is 2. A "data" chunk ahead of "fmt " gives -1, since the rate is
// still unknown.
double WavLength(std::ifstream& in) {
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return -1;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return -1;
  uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      byteRate = Le32(fmt + 8);
      // Chunks are padded to an even length, so an odd size skips one byte more; without it the
      // next chunk header would be read one byte early.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return -1;
      return static_cast<double>(size) / byteRate;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return -1;
}

double OggLength(std::ifstream& in) {
  // The first page carries the Vorbis identification header (sample rate);
  // the last page's granule position is the total sample count.
  unsigned char page[27 + 255 + 30];
  in.read(reinterpret_cast<char*>(page), sizeof(page));
  if (in.gcount() < 27 + 1 + 30 || std::memcmp(page, "OggS", 4) != 0) return -1;
  int segments = page[26];
  if (27 + segments + 16 > in.gcount()) return -1;
  const unsigned char* packet = page + 27 + segments;
  if (packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) return -1;
  uint32_t rate = Le32(packet + 12);
  if (rate == 0) return -1;

  // A file shorter than the buffer leaves the stream's fail bit set, and the seeks below would
  // fail unless it is cleared.
  in.clear();
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  std::streamoff tail = std::min<std::streamoff>(size, 65536);
  std::vector<char> buffer(static_cast<size_t>(tail));
  in.seekg(size - tail);
  if (!in.read(buffer.data(), tail)) return -1;
  // Searching backwards finds the last page in the final 64 KiB. Starting 27 bytes from the end
  // leaves room for a whole page header, so the granule read stays inside the buffer. A granule of
  // 96000 at 48000 Hz gives 2 seconds.
  for (std::streamoff i = tail - 27; i >= 0; --i) {
    if (std::memcmp(buffer.data() + i, "OggS", 4) == 0) {
      uint64_t granule = Le64(reinterpret_cast<const unsigned char*>(buffer.data() + i + 6));
      return static_cast<double>(granule) / rate;
    }
  }
  return -1;
}

}  // namespace

double AudioClipLibrary::ReadFileLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".wav") return WavLength(in);
  if (ext == ".ogg") return OggLength(in);
  return -1;
}

const AudioClip* AudioClipLibrary::Add(std::string_view name, double lengthSeconds, std::string_view path) {
  double length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0;
  // Replacing in place keeps the address, so a holder of the old pointer sees the new length and
  // path.
  for (auto& clip : clips_) {
    if (clip->name == name) {
      clip->length = length;
      clip->path = std::string(path);
      return clip.get();
    }
  }
  clips_.push_back(std::make_unique<AudioClip>(AudioClip{std::string(name), length, std::string(path)}));
  return clips_.back().get();
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip->name == name) return clip.get();
  }
  log::Warning("audio: no clip named '" + std::string(name) + "'");
  return nullptr;
}

int AudioClipLibrary::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".wav" || ext == ".ogg") files.push_back(entry.path());
  }
  if (error) {
    log::Warning("audio: cannot list clip folder '" + folder + "': " + error.message());
    return 0;
  }
  // Directory order is unspecified; sorting fixes which file wins when two share a stem. With
  // hit.ogg and hit.wav the .wav comes later and replaces the .ogg, yet both count in the result.
  std::sort(files.begin(), files.end());
  int count = 0;
  for (const auto& file : files) {
    double length = ReadFileLength(file.string());
    if (length < 0) {
      log::Warning("audio: cannot read the length of '" + file.string() + "', skipped");
      continue;
    }
    Add(file.stem().string(), length, file.string());
    ++count;
  }
  return count;
}

}  // namespace engine
