// The name list held in blocks. Strategy: random runs of insertions, removals
// and look-ups on lists long enough to split and empty many blocks, each step
// checked against a plain vector of strings; then the text a list file gets.
#include "store/name_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/field_rules.h"
#include "base/host_error.h"
#include "store/plain_lines.h"

namespace fl {
namespace {

std::vector<std::string> Strings(const NameList& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

std::string NameNumber(int n) { return "N" + std::to_string(100000 + n); }

// The text the list hands over, through a buffer of the given size.
std::string Written(const NameList& names, const std::string& head, std::size_t buffer = 1 << 20) {
  std::string text;
  names.writeText(head, buffer, [&](std::string_view part) {
    EXPECT_LE(part.size(), buffer);
    text += part;
  });
  return text;
}

// Every index read alone, in order and backwards, as the iterator gives it.
void ExpectSame(const NameList& names, const std::vector<std::string>& model,
                const std::string& at) {
  ASSERT_EQ(names.size(), model.size()) << at;
  ASSERT_EQ(Strings(names), model) << at;
  for (std::size_t i = model.size(); i-- > 0;) ASSERT_EQ(names[i], model[i]) << at << " " << i;
  std::size_t bytes = 0;
  for (const std::string& name : model) bytes += name.size();
  ASSERT_EQ(names.nameBytes(), bytes) << at;
}

TEST(NameList, RandomEditsMatchAPlainVector) {
  std::mt19937 random(11);
  NameList names;
  std::vector<std::string> model;
  int next = 0;
  for (int step = 0; step < 6000; ++step) {
    const int what = static_cast<int>(random() % 10);
    if (what < 4 || model.empty()) {
      // A new name at a random place, or at the end.
      std::size_t at = what == 0 ? model.size() : random() % (model.size() + 1);
      names.pushBack(NameNumber(next));
      NameList::Place place = names.takeBack(1).front();
      names.insert(at, place);
      model.insert(model.begin() + static_cast<long>(at), NameNumber(next++));
    } else if (what < 6) {
      std::size_t at = random() % model.size();
      names.erase(at);
      model.erase(model.begin() + static_cast<long>(at));
    } else if (what < 7) {
      // Names taken from the end and put back from the back to the front.
      std::size_t count = std::min<std::size_t>(model.size(), random() % 40);
      std::vector<NameList::Place> places = names.takeBack(count);
      std::vector<std::string> taken(model.end() - static_cast<long>(count), model.end());
      model.resize(model.size() - count);
      for (std::size_t i = count; i-- > 0;) {
        std::size_t at = random() % (model.size() + 1);
        names.insert(at, places[i]);
        model.insert(model.begin() + static_cast<long>(at), taken[i]);
      }
    } else {
      std::size_t at = random() % model.size();
      ASSERT_EQ(names[at], model[at]) << "step " << step;
    }
    if (step % 500 == 0) ExpectSame(names, model, "step " + std::to_string(step));
  }
  ExpectSame(names, model, "the end");
}

// A list taken from a file keeps its lines two bytes a name until a change
// reaches them; the same random edits must find the same names, and the text
// written must be the lines as they stand around the changes.
TEST(NameList, RandomEditsOfAListTakenFromItsFileMatchAPlainVector) {
  std::mt19937 random(12);
  std::vector<std::string> model;
  std::string file = "HEAD\r\n";
  for (int n = 0; n < 3000; ++n) {
    // Some lines long enough that a block's lines pass 64 KB.
    const std::size_t length = random() % 10 == 0 ? 200 + random() % 300 : 1 + random() % 12;
    model.push_back(NameNumber(n) + std::string(length, 'X'));
    file += model.back() + "\r\n";
  }
  NameList names;
  names.holdText(file);
  ASSERT_EQ(TakePlainLines(names, 6, model.size()), file.size());
  ExpectSame(names, model, "taken");
  EXPECT_EQ(Written(names, "HEAD\r\n", 4096), file);

  int next = 5000;
  for (int step = 0; step < 3000; ++step) {
    const int what = static_cast<int>(random() % 8);
    if (what < 3) {
      std::size_t at = random() % (model.size() + 1);
      names.pushBack(NameNumber(next));
      names.insert(at, names.takeBack(1).front());
      model.insert(model.begin() + static_cast<long>(at), NameNumber(next++));
    } else if (what < 5 && !model.empty()) {
      std::size_t at = random() % model.size();
      names.erase(at);
      model.erase(model.begin() + static_cast<long>(at));
    } else if (what < 6) {
      std::size_t count = std::min<std::size_t>(model.size(), random() % 20);
      std::vector<NameList::Place> places = names.takeBack(count);
      std::vector<std::string> taken(model.end() - static_cast<long>(count), model.end());
      model.resize(model.size() - count);
      for (std::size_t i = count; i-- > 0;) {
        std::size_t at = random() % (model.size() + 1);
        names.insert(at, places[i]);
        model.insert(model.begin() + static_cast<long>(at), taken[i]);
      }
    } else if (!model.empty()) {
      std::size_t at = random() % model.size();
      ASSERT_EQ(names[at], model[at]) << "step " << step;
      const std::string& sought = model[at];
      // Halving over a sorted stretch is not asked here; the place is.
      ASSERT_EQ(names.nameOf(names.placeOf(at)), sought);
    }
    if (step % 300 == 0) ExpectSame(names, model, "step " + std::to_string(step));
  }
  ExpectSame(names, model, "the end");
  std::string expected = "HEAD\r\n";
  for (const std::string& name : model) expected += name + "\r\n";
  EXPECT_EQ(Written(names, "HEAD\r\n", 4096), expected);
}

TEST(NameList, HalvingFindsWhereANameBelongsOverManyBlocks) {
  std::vector<std::string> model;
  for (int n = 0; n < 5000; n += 2) model.push_back(NameNumber(n));
  NameList names(model);
  for (int n = -1; n <= 5001; ++n) {
    const std::string name = NameNumber(n);
    std::size_t expected = static_cast<std::size_t>(
        std::lower_bound(model.begin(), model.end(), name) - model.begin());
    ASSERT_EQ(names.partitionPoint([&](std::string_view other) { return other < name; }), expected)
        << name;
  }
}

TEST(NameList, ReorderPutsEachNameWhereTheOrderSays) {
  std::vector<std::string> model;
  for (int n = 0; n < 1500; ++n) model.push_back(NameNumber((n * 7919) % 1500));
  NameList names(model);
  std::vector<std::size_t> order(model.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return model[a] < model[b]; });
  names.reorder(order);
  std::sort(model.begin(), model.end());
  ExpectSame(names, model, "sorted");
}

// The bytes of a list file, name by name as the field rules need them.
std::string Expected(const std::string& head, const std::vector<std::string>& names) {
  std::string text = head;
  for (const std::string& name : names) text += FieldText(name) + "\r\n";
  return text;
}

TEST(NameList, ItsTextIsTheListFileWhereverTheNamesAreKept) {
  // Plain lines read as they stand, then a quoted name and more lines read
  // through the rules, with names added among them and one taken out.
  const std::string file = "HEAD\r\nA.ZIP\r\nB.ZIP\r\nE.ZIP\r\n\"C, D\"\r\nF.ZIP\r\nG.ZIP\r\n";
  const NameList::Place plain[] = {{6, 5}, {13, 5}, {20, 5}};  // A.ZIP, B.ZIP, E.ZIP
  NameList names;
  names.holdText(file);
  names.appendPlainLines(6, 27, plain, 3);
  names.pushBackFromText(28, 4, false);  // C, D
  names.pushBackFromText(35, 5, true);   // F.ZIP
  names.pushBackFromText(42, 5, true);   // G.ZIP
  names.pushBack(" LEADING");
  names.insert(1, names.takeBack(1).front());
  names.pushBack("AB.ARC");
  names.insert(6, names.takeBack(1).front());
  names.erase(7);  // G.ZIP

  const std::vector<std::string> model = {"A.ZIP", " LEADING", "B.ZIP", "E.ZIP",
                                          "C, D",  "F.ZIP",    "AB.ARC"};
  ASSERT_EQ(Strings(names), model);
  EXPECT_FALSE(names.allPlain());
  for (std::size_t buffer : {1, 3, 7, 1 << 20}) {
    EXPECT_EQ(Written(names, "H\r\n", buffer), Expected("H\r\n", model)) << buffer;
  }

  // All plain: runs of lines copied as they stand, broken where a name went
  // in or out, through a buffer smaller than a run.
  NameList runs;
  runs.holdText(file);
  runs.appendPlainLines(6, 27, plain, 3);
  runs.pushBack("B1.ZIP");
  runs.insert(2, runs.takeBack(1).front());
  runs.erase(0);
  EXPECT_TRUE(runs.allPlain());
  EXPECT_EQ(Written(runs, "H\r\n", 5), Expected("H\r\n", {"B.ZIP", "B1.ZIP", "E.ZIP"}));
  runs.erase(2);
  runs.erase(0);
  EXPECT_EQ(Written(runs, ""), "B1.ZIP\r\n");
  EXPECT_EQ(Written(NameList(), "H\r\n"), "H\r\n");
}

TEST(NameList, ClearGivesBackEverything) {
  NameList names({"A", "B"});
  names.clear();
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(names.begin(), names.end());
  EXPECT_EQ(names.nameBytes(), 0u);
  EXPECT_TRUE(names.allPlain());
  names.pushBack("C");
  EXPECT_EQ(Strings(names), std::vector<std::string>{"C"});
}

}  // namespace
}  // namespace fl
