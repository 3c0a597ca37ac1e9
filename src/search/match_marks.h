// Which records of the alphabetical list a search finds, and which of them
// are exact matches. They are counted in one pass over the list and handed
// out in list order a page at a time, each page found again from where the
// one before ended: the names themselves are never touched, and a search that
// finds a million records holds no more than a page of them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "search/search_argument.h"
#include "store/name_list.h"

namespace fl {

struct Match {
  std::size_t index = 0;  // into the list, from 0
  bool exact = false;     // the whole name equals the argument (shown in reverse video)
  bool operator==(const Match&) const = default;
};

// How many leading characters a partial match needs: the match length, or the
// argument's length when that is shorter, rounded to a whole count (halves to
// even). Raises nothing.
std::size_t ComparisonLength(float matchLength, std::size_t argumentLength);

// The records a pattern finds in a list, in list order. With a wildcard at
// place w of an argument of n characters: a name of at least n - 1 characters
// that begins with the w - 1 characters before the "*" and ends with the n - w
// after it (a partial match). Without one: the name equal to the argument
// (exact), or one whose first ComparisonLength characters are the argument's
// (partial). Names are compared byte by byte.
class MatchMarks {
 public:
  // Counts the records found and keeps the first page of them. REQUIRES: the
  // list and the pattern stay as they are while the marks are used. Raises
  // nothing but std::bad_alloc.
  MatchMarks(const NameList& names, const SearchPattern& pattern, float matchLength);
  MatchMarks(NameList&&, const SearchPattern&, float) = delete;  // the marks would outlive it

  std::size_t count() const { return count_; }
  // The next record found, in list order. REQUIRES: fewer than count() were
  // handed out. Raises nothing but std::bad_alloc.
  Match next();

 private:
  enum class Found { No = 0, Partial = 1, Exact = 2 };
  // What a search looks for.
  struct Criterion {
    bool wildcard = false;
    std::string_view argument;
    // With a wildcard, what goes before and after it; without, the
    // characters every record found begins with.
    std::string_view head;
    std::string_view tail;
    std::size_t shortest = 0;  // head and tail together

    Found test(std::string_view name) const;
  };
  // The test of a pattern whose parts fit in words of eight bytes.
  template <bool kHead>
  class InWords;

  // Counts the records found and keeps the first page of them: lineTest
  // tests the names that stand as plain lines of the list's text, test the
  // others.
  template <typename LineTest, typename Test>
  void countAll(const LineTest& lineTest, const Test& test);
  // Finds the records from index `from` on, up to a page of them.
  void findPage(std::size_t from);

  const NameList& names_;
  Criterion criterion_;
  std::size_t count_ = 0;
  std::vector<Match> page_;
  std::size_t handedOut_ = 0;  // of page_
};

}  // namespace fl
