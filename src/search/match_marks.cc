// The marking pass of a search: one look at every recorded name, comparing
// only the characters the criterion names, in the text the list was read
// from, so that a list of a million names is searched in a moment.
#include "search/match_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/name_grid.h"

namespace fl {

std::size_t ComparisonLength(float matchLength, std::size_t argumentLength) {
  double shorter = std::min<double>(matchLength, static_cast<double>(argumentLength));
  return static_cast<std::size_t>(std::max(0.0, std::nearbyint(shorter)));  // halves to even
}

namespace {

// Whether name begins with part: the first byte is looked at before the
// rest, which settles it for almost every name of a long list.
bool BeginsWith(std::string_view name, std::string_view part) {
  return part.empty() || (name.size() >= part.size() && name.front() == part.front() &&
                          std::memcmp(name.data() + 1, part.data() + 1, part.size() - 1) == 0);
}

bool EndsWith(std::string_view name, std::string_view part) {
  return name.size() >= part.size() &&
         std::memcmp(name.data() + name.size() - part.size(), part.data(), part.size()) == 0;
}

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Eight bytes as they stand in memory with part at their start (or at their
// end), and the mask that keeps those bytes of a word. REQUIRES: part has at
// most eight bytes.
void PartOfWord(std::string_view part, bool atEnd, std::uint64_t& word, std::uint64_t& mask) {
  char bytes[8] = {};
  char kept[8] = {};
  const std::size_t from = atEnd ? 8 - part.size() : 0;
  std::memcpy(bytes + from, part.data(), part.size());
  std::memset(kept + from, 0xFF, part.size());
  word = WordAt(bytes);
  mask = WordAt(kept);
}

}  // namespace

inline MatchMarks::Found MatchMarks::Criterion::test(std::string_view name) const {
  if (wildcard) {
    const bool found = name.size() >= shortest && EndsWith(name, tail) && BeginsWith(name, head);
    return found ? Found::Partial : Found::No;
  }
  // A name shorter than the prefix is itself the whole of its first
  // characters, and so differs from the prefix. The argument begins with the
  // prefix: a name equal to it does too.
  if (!BeginsWith(name, head)) return Found::No;
  return name == argument ? Found::Exact : Found::Partial;
}

// A pattern with a wildcard whose parts have at most eight characters each,
// tested on a name of eight characters or more by its first and last eight
// bytes, masked, without a branch on what they hold: the names of a list
// share their last characters (an extension) too often for a test byte by
// byte to guess its way well. The pass over the list is made once for each
// shape, so that it holds the words at hand.
template <bool kHead>
class MatchMarks::InWords {
 public:
  InWords(const Criterion& criterion, std::string_view text) : criterion_(criterion), text_(text) {
    PartOfWord(criterion.head, false, headWord_, headMask_);
    PartOfWord(criterion.tail, true, tailWord_, tailMask_);
    if (criterion.tail.size() <= 6 &&
        criterion.tail.find_first_of("\r\n") == std::string_view::npos) {
      PartOfWord(std::string(criterion.tail) + "\r\n", true, lineWord_, lineMask_);
    }
  }

  Found operator()(std::string_view name) const {
    if (name.size() < 8) return criterion_.test(name);
    bool found = (WordAt(name.data() + name.size() - 8) & tailMask_) == tailWord_;
    if constexpr (kHead) {
      found = found & ((WordAt(name.data()) & headMask_) == headWord_) &
              (name.size() >= criterion_.shortest);
    }
    return static_cast<Found>(found);  // No or Partial, without a branch
  }

  // A name that stands as a line of the text, followed by its CR LF. With
  // only a short part after the wildcard, the eight bytes that end with the
  // line end tell it whatever the name's length: a name shorter than the part
  // puts the line end before it where the part would stand, and a part that
  // is tested so holds no line end (a name at the very start of the text is
  // tested as any name).
  Found line(std::string_view name) const {
    const char* const lineEnd = name.data() + name.size() + 2;
    static_assert(!kHead, "a part before the wildcard is tested from the name's start");
    if (lineMask_ == 0 || lineEnd - text_.data() < 8) return (*this)(name);
    return static_cast<Found>((WordAt(lineEnd - 8) & lineMask_) == lineWord_);
  }

 private:
  const Criterion criterion_;
  std::string_view text_;  // the text the list was read from
  std::uint64_t headWord_ = 0;
  std::uint64_t headMask_ = 0;
  std::uint64_t tailWord_ = 0;
  std::uint64_t tailMask_ = 0;
  std::uint64_t lineWord_ = 0;
  std::uint64_t lineMask_ = 0;  // 0 when the part after the wildcard cannot be tested so
};

MatchMarks::MatchMarks(const NameList& names, const SearchPattern& pattern, float matchLength)
    : names_(names) {
  Criterion& criterion = criterion_;
  criterion.wildcard = pattern.wildcard > 0;
  criterion.argument = pattern.text;
  if (criterion.wildcard) {
    // The "*" stands for any run of characters, the empty run included. A
    // single "*" at the end was dropped, so a part follows it.
    const std::size_t before = static_cast<std::size_t>(pattern.wildcard) - 1;
    criterion.head = criterion.argument.substr(0, before);
    criterion.tail = criterion.argument.substr(before + 1);
  } else {
    criterion.head =
        criterion.argument.substr(0, ComparisonLength(matchLength, criterion.argument.size()));
  }
  criterion.shortest = criterion.head.size() + criterion.tail.size();

  page_.reserve(kNamesPerPage);
  if (criterion.wildcard && criterion.head.size() <= 8 && criterion.tail.size() <= 8) {
    if (criterion.head.empty()) {
      const InWords<false> test(criterion, names.text());
      countAll([&test](std::string_view name) { return test.line(name); }, test);
    } else {
      const InWords<true> test(criterion, names.text());
      countAll(test, test);
    }
  } else {
    const auto test = [criterion](std::string_view name) { return criterion.test(name); };
    countAll(test, test);
  }
}

template <typename LineTest, typename Test>
void MatchMarks::countAll(const LineTest& lineTest, const Test& test) {
  std::size_t index = 0;
  std::size_t count = 0;
  const auto tally = [this, &index, &count](Found found) {
    // Once the first page is found the count goes on without a branch.
    if (count < kNamesPerPage) {
      if (found != Found::No) page_.push_back({index, found == Found::Exact});
    }
    count += found != Found::No;
    ++index;
    return true;
  };
  names_.visitFrom(
      0, [&lineTest, &tally](std::string_view name) { return tally(lineTest(name)); },
      [&test, &tally](std::string_view name) { return tally(test(name)); });
  count_ = count;
}

void MatchMarks::findPage(std::size_t from) {
  page_.clear();
  handedOut_ = 0;
  std::size_t index = from;
  names_.visitFrom(from, [this, criterion = criterion_, &index](std::string_view name) {
    const Found found = criterion.test(name);
    if (found != Found::No) page_.push_back({index, found == Found::Exact});
    ++index;
    return page_.size() < kNamesPerPage;
  });
}

Match MatchMarks::next() {
  if (handedOut_ == page_.size()) findPage(page_.back().index + 1);
  return page_[handedOut_++];
}

}  // namespace fl
