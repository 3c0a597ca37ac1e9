// Runs the whole program on the virtual screen in a temporary folder, with the
// files and keys a test gives, and reads the screen and the files back:
//   Scenario s; s.file("ALPHA.FLG", DataFile({}, names(81)));
//   auto out = s.keys("2").run();  EXPECT_EQ(out.row(24), "...");
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/scripted_terminal.h"
#include "store/record_list.h"
#include "support/fault_files.h"
#include "support/temp_folder.h"

namespace fl::test {

struct Outcome {
  Screen screen;
  int status = -1;  // 0 after Quit, 1 after a fatal error, 3 when the keys ran out
  int bells = 0;
  std::vector<Frame> frames;  // one per key wait, before the key
  std::string row(int r) const { return screen.row(r); }
  // Rows first to last, for comparing a block of the screen with one literal.
  std::vector<std::string> rows(int first, int last) const;
  std::string reverse(int r) const { return screen.reverseMask(r); }
  int cursorRow() const { return screen.cursorRow(); }
  int cursorColumn() const { return screen.cursorColumn(); }
  // Every row of the final screen joined with '\n' (for failure messages).
  std::string text() const;
  // With Scenario::recordEveryRow: whether any row ever drawn held the text,
  // also one that scrolled or was cleared away before the next key.
  bool everShown(const std::string& text) const;
  std::set<std::string> rowsDrawn;
};

class Scenario {
 public:
  // A fresh temporary folder holding SETUP.FLG as SetupFile() writes it.
  Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  Scenario& file(const std::string& name, const std::string& contents);
  Scenario& remove(const std::string& name);
  Scenario& keys(const std::string& keys);
  Scenario& clock(DateTime at);
  // From the next run on, the disk is full once this many bytes have been written.
  Scenario& diskFullAfter(std::uintmax_t bytes);
  // From the next run on, every `operation` on `name` ("*": any) raises `code`.
  Scenario& refuse(FileOperation operation, const std::string& name, ErrorCode code);
  // From the next run on, every row drawn is kept (Outcome::everShown).
  Scenario& recordEveryRow();
  // Bytes the program wrote to its files in the last run.
  std::uintmax_t bytesWritten() const { return bytesWritten_; }
  // Every file operation of the last run, in order.
  const std::vector<FileCall>& fileCalls() const { return fileCalls_; }
  // Runs the program from its first menu until it ends or the keys run out.
  Outcome run();

  bool hasFile(const std::string& name) const;
  std::string readFile(const std::string& name) const;
  std::string folder() const { return folder_.path().string(); }

 private:
  TempFolder folder_;
  std::string keys_;
  DateTime clock_{2026, 12, 12, 10, 30, 0};
  std::optional<std::uintmax_t> diskFullAfter_;
  struct Refusal {
    FileOperation operation;
    std::string name;
    ErrorCode code;
  };
  std::vector<Refusal> refusals_;
  std::uintmax_t bytesWritten_ = 0;
  std::vector<FileCall> fileCalls_;
  bool recordEveryRow_ = false;
};

// Settings file text; fields left at their defaults: "TELIX.USE", "", 1000,
// 500, "ENABLED", "NO", "yes", 8.
struct SetupValues {
  std::string usageLogName = "TELIX.USE";
  std::string usageLogPath = "";
  std::string maxRecords = "1000";
  std::string logBufferLines = "500";
  std::string sortByExtension = "ENABLED";
  std::string backupBeforeUpdate = "NO";
  std::string askBackupName = "yes";
  std::string matchLength = "8";
};
std::string SetupFile(const SetupValues& values = {});

// A data file in the program's layout, CR LF lines.
std::string DataFile(LastEntryStamp stamp, const std::vector<std::string>& names,
                     const std::string& header = "Fetchledger v2.4");
// Names PREFIX0001.EXT ... in ascending order, count of them, the numbers
// padded with zeros to `digits`.
std::vector<std::string> NumberedNames(const std::string& prefix, int count, int digits,
                                       const std::string& extension);
// Names NAME0001.ZIP ... in ascending order, count of them.
std::vector<std::string> SampleNames(int count);
// Joins lines with CR LF after each.
std::string Crlf(const std::vector<std::string>& lines);
// A merge's duplicate report as it stands on its row (trailing blanks removed).
std::string DuplicateRow(const std::string& name, long newEntries);

}  // namespace fl::test
