// The merge's ordering at the size of a large catalogue: 100,000 recorded names
// in order and one chunk of 150 new ones, as every chunk of an update run after
// the first finds them, beside the general path for a list out of order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "store/neighbour_sort.h"

namespace {

constexpr std::size_t kRecorded = 100000;
constexpr std::size_t kNew = 150;

std::string RandomName(std::mt19937& random) {
  static const char* kExtensions[] = {"ZIP", "ARJ", "GIF", "TXT", "EXE", "LZH", "ARC", "DOC", ""};
  static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::uniform_int_distribution<int> length(3, 8), letter(0, int(kLetters.size()) - 1), ext(0, 8);
  std::string name;
  for (int n = length(random); n > 0; --n) name += kLetters[letter(random)];
  std::string extension = kExtensions[ext(random)];
  return extension.empty() ? name : name + "." + extension;
}

// The recorded names in the given order, then the new ones as they came.
std::vector<std::string> ChunkOfNames(fl::SortOrder order, bool recordedInOrder) {
  std::mt19937 random(20261212);
  std::vector<std::string> names;
  names.reserve(kRecorded + kNew);
  for (std::size_t i = 0; i < kRecorded; ++i) names.push_back(RandomName(random));
  if (recordedInOrder) {
    std::sort(names.begin(), names.end(), [order](const std::string& a, const std::string& b) {
      return fl::SortsBefore(a, b, order);
    });
  }
  for (std::size_t i = 0; i < kNew; ++i) names.push_back(RandomName(random));
  return names;
}

fl::SortOrder OrderOf(const benchmark::State& state) {
  return state.range(0) == 0 ? fl::SortOrder::Alphabetical : fl::SortOrder::ByExtension;
}

void BM_OrderAfterOrderedRecords(benchmark::State& state) {
  const std::vector<std::string> chunk = ChunkOfNames(OrderOf(state), true);
  for (auto _ : state) {
    state.PauseTiming();
    fl::NameList names(chunk);
    const std::vector<fl::NameList::Place> added = names.takeBack(kNew);
    state.ResumeTiming();
    benchmark::DoNotOptimize(fl::OrderAfterOrderedRecords(names, added, OrderOf(state)).passes);
  }
}
BENCHMARK(BM_OrderAfterOrderedRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CountPassesOverOrderedRecords(benchmark::State& state) {
  const std::vector<std::string> chunk = ChunkOfNames(OrderOf(state), true);
  const fl::NameList recorded(std::vector<std::string>(chunk.begin(), chunk.end() - kNew));
  const std::vector<std::string_view> added(chunk.end() - kNew, chunk.end());
  for (auto _ : state) {
    benchmark::DoNotOptimize(fl::CountPassesOverOrderedRecords(recorded, added, OrderOf(state)));
  }
}
BENCHMARK(BM_CountPassesOverOrderedRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ExamineRecorded(benchmark::State& state) {
  const std::vector<std::string> chunk = ChunkOfNames(OrderOf(state), true);
  const fl::NameList recorded(std::vector<std::string>(chunk.begin(), chunk.end() - kNew));
  for (auto _ : state) {
    benchmark::DoNotOptimize(fl::ExamineRecorded(recorded, OrderOf(state)));
  }
}
BENCHMARK(BM_ExamineRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A list out of order (converted from an old file, or edited by hand) takes the
// general path: placement slot by slot and a Fenwick tree over all names.
void BM_NeighbourSortOutOfOrder(benchmark::State& state) {
  const std::vector<std::string> chunk = ChunkOfNames(OrderOf(state), false);
  const std::vector<std::string_view> names(chunk.begin(), chunk.end());
  for (auto _ : state) {
    benchmark::DoNotOptimize(fl::SortByNeighbourPasses(names, kNew, OrderOf(state)).passes);
  }
}
BENCHMARK(BM_NeighbourSortOutOfOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
