// The save store on a 3,000-key save: open, and flushes of 1, 50 and all keys,
// each encrypted and on an unencrypted file through the same code (SQLCipher
// given no key is plain SQLite; plain libsqlite3 must never be in the process).
// Flush and open times are taken one by one; the counters give their median,
// 99th percentile and maximum in ms. A checkpoint runs every 100 flushes, off
// the timed path as at a scene load, and is timed apart (checkpoint_p50_ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/encrypted_store.h"

namespace {

namespace fs = std::filesystem;
using engine::EncryptedStore;

constexpr int kKeys = 3000;
constexpr int kCheckpointEvery = 100;

enum Mode { kEncrypted = 0, kPlain = 1 };

std::string KeyName(int i) { return "Score" + std::to_string(i); }

// A fresh folder holding a checkpointed 3,000-key save; removed on destruction.
class SaveFolder {
 public:
  explicit SaveFolder(Mode mode) : mode_(mode) {
    std::string pattern = (fs::temp_directory_path() / "store_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    auto store = Open();
    for (int i = 0; i < kKeys; ++i) {
      // Mostly text, as the game stores; a few typed ints and bools.
      if (i % 100 == 1) store->SetInt(KeyName(i), i);
      else if (i % 100 == 2) store->SetBool(KeyName(i), true);
      else store->SetString(KeyName(i), std::to_string(i * 37) + ".1");
    }
    if (!store->Flush()) std::abort();
  }
  ~SaveFolder() { fs::remove_all(folder_); }

  std::unique_ptr<EncryptedStore> Open() const {
    EncryptedStore::OpenResult opened;
    if (mode_ == kPlain) {
      opened = EncryptedStore::OpenUnencryptedForBenchmark((folder_ / "plain.db").string());
    } else {
      engine::StoreOptions options;
      options.folder = folder_.string();
      opened = EncryptedStore::Open(options);
    }
    if (opened.status != engine::StoreStatus::Ok) std::abort();
    return std::move(opened.store);
  }

 private:
  Mode mode_;
  fs::path folder_;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReportSpread(benchmark::State& state, std::vector<double> samples, const std::string& prefix = "") {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters[prefix + "p50_ms"] = samples[samples.size() / 2] * 1e3;
  state.counters[prefix + "p99_ms"] = samples[samples.size() * 99 / 100] * 1e3;
  state.counters[prefix + "max_ms"] = samples.back() * 1e3;
}

void SetLabel(benchmark::State& state) { state.SetLabel(state.range(0) == kPlain ? "plain" : "encrypted"); }

// Open: read the whole 3,000-key save into memory.
void BM_StoreOpen(benchmark::State& state) {
  SaveFolder save(static_cast<Mode>(state.range(0)));
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    auto store = save.Open();
    double took = Seconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(store->GetString(KeyName(7)));
    state.SetIterationTime(took);
    samples.push_back(took);
  }
  ReportSpread(state, std::move(samples));
  SetLabel(state);
}

// Flush of `changed` keys, each holding a new value.
void BM_StoreFlush(benchmark::State& state) {
  SaveFolder save(static_cast<Mode>(state.range(0)));
  const int changed = static_cast<int>(state.range(1));
  auto store = save.Open();
  std::vector<double> samples;
  std::vector<double> checkpoints;
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Spread the changed keys over the whole table, as a record save does.
    for (int i = 0; i < changed; ++i) {
      store->SetString(KeyName((i * (kKeys / changed) + round) % kKeys), std::to_string(round));
    }
    auto start = std::chrono::steady_clock::now();
    if (!store->Flush()) state.SkipWithError("flush failed");
    double took = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(took);
    samples.push_back(took);
    if (round % kCheckpointEvery == 0) {
      auto begin = std::chrono::steady_clock::now();
      store->Checkpoint();
      checkpoints.push_back(Seconds(std::chrono::steady_clock::now() - begin));
    }
  }
  ReportSpread(state, std::move(samples));
  if (!checkpoints.empty()) {
    std::sort(checkpoints.begin(), checkpoints.end());
    state.counters["checkpoint_p50_ms"] = checkpoints[checkpoints.size() / 2] * 1e3;
  }
  SetLabel(state);
}

BENCHMARK(BM_StoreOpen)->ArgName("plain")->Arg(kEncrypted)->Arg(kPlain)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreFlush)
    ->ArgNames({"plain", "keys"})
    ->ArgsProduct({{kEncrypted, kPlain}, {1, 50, kKeys}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
