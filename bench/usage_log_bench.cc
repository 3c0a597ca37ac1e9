// The usage log's reading at the sizes that once cost quadratic time: one line
// of up to a million commas, cut by the field scanner (every file held in
// memory) and by the stream the update reads the log with; a realistic log
// read through, for its rate; and a pass of a first import read and scanned
// chunk after chunk, as the update run does it (without the merge). Each
// reports its complexity over the sizes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/field_rules.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "update/log_reader.h"
#include "update/usage_log.h"

namespace {

std::string OneLineOfCommas(std::size_t commas) {
  return "93-04-15  12:00:00  Connect" + std::string(commas, ',') + "\r\n";
}

void BM_FieldScannerOneLineOfCommas(benchmark::State& state) {
  const std::string text = OneLineOfCommas(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t fields = 0;
    for (fl::FieldScanner scanner(text); !scanner.atEnd(); scanner.next()) ++fields;
    benchmark::DoNotOptimize(fields);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FieldScannerOneLineOfCommas)
    ->RangeMultiplier(2)
    ->Range(125'000, 1'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_UsageLogStreamOneLineOfCommas(benchmark::State& state) {
  const std::string text = OneLineOfCommas(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t fields = 0;
    for (fl::UsageLog log(text); !log.atEnd(); log.next(fl::UsageLog::kLeadingBytes)) ++fields;
    benchmark::DoNotOptimize(fields);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UsageLogStreamOneLineOfCommas)
    ->RangeMultiplier(2)
    ->Range(125'000, 1'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Lines as Telix writes them, downloads among the other events.
std::string RealisticLog(std::size_t bytes) {
  std::string log;
  char line[128];
  for (int i = 0; log.size() < bytes; ++i) {
    const int s = i % 86400;
    std::snprintf(line, sizeof line, "97-%02d-%02d  %02d:%02d:%02d  ", 1 + i / 86400 % 12,
                  1 + i / 3000 % 28, s / 3600, s / 60 % 60, s % 60);
    std::string stamp = line;
    switch (i % 5) {
      case 0:
        log += stamp + "Connect: THE SYNTHETIC BBS (555-0100)\r\n";
        break;
      case 1:
        log += stamp + "Download\r\n";
        break;
      case 2:
        log += stamp + "++ File:  C:\\TELIX\\DL\\N" + std::to_string(i) + ".ZIP\r\n";
        break;
      case 3:
        log += stamp + "++ Chars per second: 1432\r\n";
        break;
      default:
        log += stamp + "Disconnect\r\n";
    }
  }
  return log;
}

// The search for the first line after a stamp newer than every line: the
// whole log read once, as an update of an up-to-date catalogue reads it.
void BM_SearchThroughARealisticLog(benchmark::State& state) {
  const std::string text = RealisticLog(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    std::size_t fields = 0;
    for (fl::UsageLog log(text); !log.atEnd(); log.next(fl::UsageLog::kLeadingBytes)) ++fields;
    benchmark::DoNotOptimize(fields);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SearchThroughARealisticLog)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Downloads of NAMES files in batches of one to four, among the other events,
// all newer than an empty list: what a first import reads.
std::string ImportLog(int names) {
  std::string log;
  char line[128];
  int second = 0;
  auto add = [&](const char* event) {
    const int s = second++;
    std::snprintf(line, sizeof line, "99-%02d-%02d  %02d:%02d:%02d  %s\r\n", 1 + s / 2419200 % 12,
                  1 + s / 86400 % 28, s / 3600 % 24, s / 60 % 60, s % 60, event);
    log += line;
  };
  for (int taken = 0; taken < names;) {
    add("Connect: THE SYNTHETIC BBS (555-0100)");
    add("Download");
    for (int file = 0; file < 1 + taken % 4 && taken < names; ++file, ++taken) {
      add(("++ File:  C:\\TELIX\\DL\\N" + std::to_string(taken) + ".ZIP").c_str());
      add("++ Chars per second: 1432");
    }
    add("Disconnect");
  }
  return log;
}

// One pass of a first import: chunks of 2,000 lines, at most 150 names each,
// the stamp moving on with the last name taken, until the log is used up.
void BM_ImportPassInChunks(benchmark::State& state) {
  const int names = static_cast<int>(state.range(0));
  const std::string text = ImportLog(names);
  std::size_t taken = 0;
  std::size_t chunks = 0;
  for (auto _ : state) {
    fl::ScriptedTerminal terminal("");
    fl::FixedClock clock(fl::DateTime{});
    fl::Console console(terminal, clock);
    fl::UsageLog log(fl::MakeMemorySource(text));
    fl::ReaderState reader;
    fl::LastEntryStamp stamp;
    taken = 0;
    chunks = 0;
    for (;;) {
      fl::LogChunk chunk = fl::ReadLogChunk(console, log, stamp, reader, 2000);
      fl::ChunkNames found = fl::ScanLogChunk(console, chunk, reader);
      console.printText("");
      ++chunks;
      taken += found.names.size();
      if (!found.names.empty()) stamp = found.stampToWrite;
      if (chunk.logEnd && !found.capped) break;
    }
  }
  if (taken != static_cast<std::size_t>(names)) state.SkipWithError("not every name was taken");
  state.counters["chunks"] = static_cast<double>(chunks);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ImportPassInChunks)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
