// Writes a synthetic Telix folder for the benchmarks: a catalogue of RECORDED
// names (ALPHA.FLG, EXTEN.FLG), a settings file, and a usage log whose part
// newer than the catalogue's stamp holds NEW received files, in single and batch
// downloads mixed with the other events a real log carries.
//   fetchledger-bench-generate FOLDER RECORDED NEW
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::mt19937 random_engine(20261212);

std::string RandomName() {
  static const char* kExtensions[] = {"ZIP", "ARJ", "GIF", "TXT", "EXE", "LZH", "ARC", "DOC", ""};
  static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::uniform_int_distribution<int> length(3, 8), letter(0, int(kLetters.size()) - 1), ext(0, 8);
  std::string name;
  int n = length(random_engine);
  for (int i = 0; i < n; ++i) name += kLetters[letter(random_engine)];
  std::string extension = kExtensions[ext(random_engine)];
  return extension.empty() ? name : name + "." + extension;
}

std::string ExtensionOf(const std::string& name) {
  auto dot = name.find('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

void WriteDataFile(const std::string& path, const std::vector<std::string>& names) {
  std::ofstream out(path, std::ios::binary);
  out << "Fetchledger v2.4\r\n 990101 \r\n 120000 \r\n " << names.size() << " \r\n";
  for (const auto& name : names) out << name << "\r\n";
}

// A log line: date in columns 1-8, time in 11-18, the event from column 21.
struct LogWriter {
  std::ofstream out;
  int day = 0;     // days after the start date
  int second = 0;  // seconds into the day
  std::string stamp() const {
    // 30-day months are enough for a synthetic log; the years run from 98 into the 2000s.
    int year = 98 + day / 360, month = 1 + (day / 30) % 12, dayOfMonth = 1 + day % 30;
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d  %02d:%02d:%02d  ", year % 100, month,
                  dayOfMonth, second / 3600, (second / 60) % 60, second % 60);
    return text;
  }
  void line(const std::string& event) {
    out << stamp() << event << "\r\n";
    second += 7;
    if (second >= 86000) {
      second = 0;
      ++day;
    }
  }
};

void WriteLog(LogWriter& log, int files, std::vector<std::string>& taken) {
  std::uniform_int_distribution<int> batch(1, 4), noise(0, 5);
  while (files > 0) {
    log.line("Connect: THE SYNTHETIC BBS (555-0100)");
    if (noise(random_engine) == 0) log.line("Upload");
    int count = std::min(files, batch(random_engine));
    log.line("Download");
    for (int i = 0; i < count; ++i) {
      std::string name = RandomName();
      taken.push_back(name);
      log.line("++ File:  C:\\TELIX\\DL\\" + name);
      log.line("++ Chars per second: 1432");
    }
    files -= count;
    log.line("Disconnect");
    if (noise(random_engine) < 2) ++log.day;  // a few sessions a day
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " FOLDER RECORDED NEW\n";
    return 2;
  }
  std::string folder = argv[1];
  int recorded = std::atoi(argv[2]), fresh = std::atoi(argv[3]);

  std::set<std::string> unique;
  while (int(unique.size()) < recorded) unique.insert(RandomName());
  std::vector<std::string> alpha(unique.begin(), unique.end());
  std::vector<std::string> exten = alpha;
  std::stable_sort(exten.begin(), exten.end(), [](const std::string& a, const std::string& b) {
    return ExtensionOf(a) != ExtensionOf(b) ? ExtensionOf(a) < ExtensionOf(b) : a < b;
  });
  WriteDataFile(folder + "/ALPHA.FLG", alpha);
  WriteDataFile(folder + "/EXTEN.FLG", exten);

  std::ofstream setup(folder + "/SETUP.FLG", std::ios::binary);
  setup << "TELIX.USE\r\n\r\n " << (recorded + fresh + 1000)
        << " \r\n 2000 \r\nENABLED\r\nNO\r\nyes\r\n 8 \r\n";

  // Older downloads (already recorded) before the stamp of 99-01-01 12:00:00,
  // then the new ones after it.
  LogWriter log{std::ofstream(folder + "/TELIX.USE", std::ios::binary)};
  std::vector<std::string> old, taken;
  WriteLog(log, std::min(recorded, 2000), old);
  log.day = 361;  // 99-01-02
  log.second = 0;
  WriteLog(log, fresh, taken);
  std::cout << folder << ": " << recorded << " recorded names, " << taken.size()
            << " new downloads\n";
  return 0;
}
