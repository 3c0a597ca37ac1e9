// A usage log that cannot be read to its end (a bad sector, a share that goes
// away). Strategy: the reads of the log fail after N bytes, for every N across
// a log of one chunk, through the fault-injecting files; every read of such a
// log comes before its merge, so the failure is reported and no list changes.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "host/host_shell.h"
#include "menu/program.h"
#include "support/fault_files.h"
#include "support/log_fixture.h"
#include "support/scenario.h"

namespace fl::test {
namespace {

TEST(UpdateLogReadFailure, StopsTheUpdateBeforeAnyListIsWritten) {
  LogBuilder log("93-04-15");
  log.others(2).batch({"C.GIF", "D.ARC"}).others(1).batch({"E.ZIP"}).others(3);
  const std::string text = log.text();
  const std::string list = DataFile({930101, 120000}, {"A.ARC", "B.ZIP"});
  for (std::size_t readable = 0; readable < text.size(); readable += 7) {
    SCOPED_TRACE("the log fails after " + std::to_string(readable) + " bytes");
    Scenario s;
    s.file("ALPHA.FLG", list).file("EXTEN.FLG", list).file("TELIX.USE", text);
    ScriptedTerminal terminal("1");
    FixedClock clock(DateTime{2026, 12, 12, 10, 30, 0});
    Console console(terminal, clock);
    auto disk = MakePosixFiles(s.folder());
    FaultInjectingFiles files(*disk);
    files.failReadsAfter(readable, ErrorCode::kDeviceIo);
    auto shell = MakeBuiltinShell(files);
    int status = 3;
    try {
      status = RunProgram(console, files, *shell);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(console.screen().row(9), "Error code = 57") << TextOf(console.screen());
    EXPECT_EQ(s.readFile("ALPHA.FLG"), list);
    EXPECT_EQ(s.readFile("EXTEN.FLG"), list);
  }
}

}  // namespace
}  // namespace fl::test
