// The names of one list held in memory as places in the text they were read
// from (the list file, or the list's own store of names added since), not as a
// string each, so that a list of a million names takes about the room of its
// file. The places are kept in blocks, so that a name goes into the middle of a
// long list, or out of it, without moving the rest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

// The two orders of the lists: by the whole name (ALPHA.FLG), or by the
// extension and then the whole name (EXTEN.FLG).
enum class SortOrder { Alphabetical, ByExtension };

// How the names of a list stand in an order: in it (no name sorts before the
// one in front of it), and if so whether no two of them are equal.
struct RecordedOrder {
  bool inOrder = true;
  bool withoutRepeats = true;  // meaningful only when inOrder
};

class NameList {
 public:
  // Where the bytes of one name are kept. A name moved within the list keeps
  // its bytes where they are.
  struct Place {
    std::uint32_t at;  // offset in the text held, or in the added names when kAdded is set
    std::uint32_t length;
  };

  // A block of names: places given one by one, or, compact, consecutive
  // plain lines of the text held, two bytes a name: line i begins at base +
  // lineStarts[i] and ends two bytes (its CR LF) before line i + 1 begins.
  class Block {
   public:
    Block() = default;
    // An empty compact block whose first line will begin at base.
    static Block CompactAt(std::uint32_t base);

    bool compact() const { return !lineStarts_.empty(); }
    std::size_t size() const { return compact() ? lineStarts_.size() - 1 : places_.size(); }
    Place operator[](std::size_t i) const {
      if (!compact()) return places_[i];
      return Place{base_ + lineStarts_[i],
                   static_cast<std::uint32_t>(lineStarts_[i + 1] - lineStarts_[i] - 2)};
    }
    Place back() const { return (*this)[size() - 1]; }
    // Where the lines of a compact block begin and end in the text.
    std::uint32_t linesFrom() const { return base_ + lineStarts_.front(); }
    std::uint32_t linesTo() const { return base_ + lineStarts_.back(); }
    // Adds as many as it has room for of count consecutive plain lines, the
    // first beginning where its last one ends; returns how many.
    std::size_t appendLines(const Place* lines, std::size_t count) {
      if (!compact() || lines[0].at != base_ + lineStarts_.back()) return 0;
      const std::size_t room = std::min(count, kBlockMost - size());
      std::size_t taken = 0;
      for (; taken < room; ++taken) {
        const std::uint32_t end = lines[taken].at + lines[taken].length + 2 - base_;
        if (end > 0xFFFF) break;
        lineStarts_.push_back(static_cast<std::uint16_t>(end));
      }
      return taken;
    }
    // The places one by one, to be changed: a compact block gives them up.
    // Raises std::bad_alloc.
    std::vector<Place>& places();

   private:
    friend class NameList;
    std::vector<Place> places_;
    std::uint32_t base_ = 0;
    std::vector<std::uint16_t> lineStarts_;  // empty unless compact
  };

  // The names in list order, as views that stay valid until the list changes.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    std::string_view operator*() const { return list_->nameOf(list_->blocks_[block_][offset_]); }
    Iterator& operator++() {
      if (++offset_ == list_->blocks_[block_].size()) {
        ++block_;
        offset_ = 0;
      }
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const {
      return block_ == other.block_ && offset_ == other.offset_;
    }

   private:
    friend class NameList;
    Iterator(const NameList* list, std::size_t block, std::size_t offset)
        : list_(list), block_(block), offset_(offset) {}
    const NameList* list_ = nullptr;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
  };

  NameList() = default;
  // A list of copies of the names, in their order (how tests and tools make a
  // list). Raises HostError 7 when memory does not suffice.
  NameList(const std::vector<std::string>& names);  // NOLINT: a list may be given as its names
  NameList(std::initializer_list<std::string_view> names);  // NOLINT: as may a list of literals

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // REQUIRES: index < size(). Constant time when the names are visited in
  // order, a halving search over the blocks otherwise.
  std::string_view operator[](std::size_t index) const { return nameOf(placeOf(index)); }
  std::string_view back() const { return nameOf(blocks_.back().back()); }
  Iterator begin() const { return Iterator(this, 0, 0); }
  Iterator end() const { return Iterator(this, blocks_.size(), 0); }
  // The same names in the same order.
  bool operator==(const NameList& other) const;
  // Calls visit(name) for the names from index `from` on, in list order,
  // while it returns true; returns the index of the name it returned false
  // for, or size() when there was none. Quicker than the iterator for a pass
  // over a long list: a block of plain lines is walked in the text itself.
  template <typename Visit>
  std::size_t visitFrom(std::size_t from, Visit visit) const {
    return visitFrom(from, visit, visit);
  }
  // The same, with each name that stands as a plain line of the text held
  // (followed there by its CR LF) given to visitLine instead of visit.
  template <typename VisitLine, typename Visit>
  std::size_t visitFrom(std::size_t from, VisitLine visitLine, Visit visit) const;

  // What was found of the order of the first `count` names when they were
  // taken from their file in one pass (in the order given then), kept while
  // those names stay as they were taken (names put after them, and taken off
  // the end again, do not change it).
  struct KnownOrder {
    SortOrder order;
    RecordedOrder found;
    std::size_t count;
  };
  const std::optional<KnownOrder>& knownOrder() const { return knownOrder_; }
  void setKnownOrder(KnownOrder known) { knownOrder_ = known; }

  // Whether every name ever added reads back from a list file as itself,
  // written as it stands (no comma, line end or Ctrl-Z, no quote in front, no
  // blank at either edge). A name taken out again is still counted.
  bool allPlain() const { return notPlain_ == 0; }
  // The bytes of all the names together.
  std::size_t nameBytes() const { return nameBytes_; }

  // Empties the list and gives back its memory.
  void clear();
  // Appends a copy of the name. Raises HostError 7 when memory does not
  // suffice or the store of added names would pass 2 GB.
  void pushBack(std::string_view name);

  // Empties the list and keeps text, from which names are then appended by
  // place (a list file as read). Raises HostError 7 for a text of 2 GB or more.
  void holdText(std::string text);
  const std::string& text() const { return text_; }
  // Appends the names of the plain lines from .. to of the text held, given
  // by place: lines that end in CR LF, read back as they stand and fill from
  // .. to. REQUIRES: the first plain lines appended, or those right after the
  // last ones. Raises HostError 7 when memory does not suffice.
  void appendPlainLines(std::size_t from, std::size_t to, const Place* places, std::size_t count) {
    if (count == 0) return;
    knownOrder_.reset();
    if (plainTo_ == plainFrom_) plainFrom_ = from;
    plainTo_ = to;
    nameBytes_ += to - from - 2 * count;  // the lines without their line ends
    while (count > 0) {
      std::size_t taken = blocks_.empty() ? 0 : blocks_.back().appendLines(places, count);
      if (taken == 0) {
        addCompactBlock(places[0].at);
        taken = blocks_.back().appendLines(places, count);
      }
      size_ += taken;
      places += taken;
      count -= taken;
    }
  }
  // Appends the name standing at start .. start + length of the text held;
  // plain says whether it reads back as written (see allPlain).
  void pushBackFromText(std::size_t start, std::size_t length, bool plain) {
    if (blocks_.empty() || blocks_.back().compact() || blocks_.back().size() == kBlockMost) {
      addBlock();
    }
    blocks_.back().places().push_back(
        Place{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
    ++size_;
    nameBytes_ += length;
    if (!plain) ++notPlain_;
  }

  // Where the name at index is kept; REQUIRES: index < size().
  Place placeOf(std::size_t index) const;
  std::string_view nameOf(Place place) const {
    const std::string& store = (place.at & kAdded) != 0 ? added_ : text_;
    return std::string_view(store.data() + (place.at & ~kAdded), place.length);
  }
  // Puts a name kept by the list (taken out with takeBack) in front of the
  // name at index, or at the end for index == size(). A run of insertions is
  // quickest from the back of the list to its front.
  void insert(std::size_t index, Place place);
  // Takes the name at index out of the list; its bytes stay kept.
  void erase(std::size_t index);
  // Takes the last count names out of the list and returns where they are
  // kept, in list order.
  std::vector<Place> takeBack(std::size_t count);
  // Puts the names in the order given: order[i] is the index of the name that
  // goes to place i. REQUIRES: order is a permutation of 0 .. size() - 1.
  void reorder(const std::vector<std::size_t>& order);

  // The first index whose name is not `before` (size() when every name is),
  // for names partitioned by it: every name that is `before` stands in front
  // of every name that is not. Found by halving, over the blocks first.
  template <typename Before>
  std::size_t partitionPoint(Before before) const;
  // The same over the names from .. to - 1 (to when every one is `before`).
  template <typename Before>
  std::size_t partitionPoint(std::size_t from, std::size_t to, Before before) const {
    while (from < to) {
      const std::size_t middle = from + (to - from) / 2;
      if (before(nameOf(placeOf(middle)))) {
        from = middle + 1;
      } else {
        to = middle;
      }
    }
    return from;
  }

  // Hands the text of a list file to `write`: head, then every name as
  // FieldText writes it, each followed by CR LF, made in one pass through one
  // buffer of bufferBytes, each call but the last with a full buffer. Runs of
  // names that stand one per line in the plain lines of the text held are
  // copied as a whole. Raises what write raises, HostError 7 when memory does
  // not suffice.
  void writeText(std::string_view head, std::size_t bufferBytes,
                 const std::function<void(std::string_view)>& write) const;

 private:
  static constexpr std::uint32_t kAdded = 0x80000000u;
  static constexpr std::size_t kLongestStore = kAdded;  // offsets must leave kAdded clear
  static constexpr std::size_t kBlockMost = 512;

  // The block that holds index, and the index of its first name.
  std::size_t blockOf(std::size_t index) const;
  std::size_t startOf(std::size_t block) const;
  // Appends an empty block for names given one by one, or a compact one for
  // lines from base on; its first name will be the next one appended.
  void addBlock();
  void addCompactBlock(std::uint32_t base);
  // Brings the first indices of the blocks up to date.
  void settleStarts() const;
  // Forgets the known order when the name at index is one it covers.
  void changingAt(std::size_t index) {
    if (knownOrder_ && index < knownOrder_->count) knownOrder_.reset();
  }
  void markChanged(std::size_t block) {
    if (validStarts_ > block + 1) validStarts_ = block + 1;
  }

  std::string text_;   // the list file as read
  std::string added_;  // the bytes of names added since
  // The part of the text whose names stand one per line, each followed by CR
  // LF, and read back as they stand.
  std::size_t plainFrom_ = 0;
  std::size_t plainTo_ = 0;
  std::vector<Block> blocks_;  // never empty blocks; at most kBlockMost names each
  std::size_t size_ = 0;
  std::size_t nameBytes_ = 0;
  std::size_t notPlain_ = 0;
  std::optional<KnownOrder> knownOrder_;  // dropped by every change to its names
  // The first index of each block, right for the first validStarts_ blocks;
  // and the block found last, where the next look-up usually is.
  mutable std::vector<std::size_t> starts_;
  mutable std::size_t validStarts_ = 0;
  mutable std::size_t lastBlock_ = 0;
};

template <typename VisitLine, typename Visit>
std::size_t NameList::visitFrom(std::size_t from, VisitLine visitLine, Visit visit) const {
  if (from >= size_) return size_;
  std::size_t block = blockOf(from);
  std::size_t index = from;
  for (std::size_t i = from - starts_[block]; block < blocks_.size(); ++block, i = 0) {
    const Block& names = blocks_[block];
    if (names.compact()) {
      const char* const base = text_.data() + names.base_;
      const std::uint16_t* const starts = names.lineStarts_.data();
      for (const std::size_t count = names.lineStarts_.size() - 1; i < count; ++i, ++index) {
        if (!visitLine(std::string_view(base + starts[i], starts[i + 1] - starts[i] - 2u))) {
          return index;
        }
      }
    } else {
      for (const std::size_t count = names.places_.size(); i < count; ++i, ++index) {
        if (!visit(nameOf(names.places_[i]))) return index;
      }
    }
  }
  return size_;
}

template <typename Before>
std::size_t NameList::partitionPoint(Before before) const {
  std::size_t low = 0;
  std::size_t high = blocks_.size();
  while (low < high) {
    std::size_t middle = low + (high - low) / 2;
    if (before(nameOf(blocks_[middle].back()))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == blocks_.size()) return size_;
  const Block& block = blocks_[low];
  std::size_t first = 0;
  std::size_t last = block.size();
  while (first < last) {
    std::size_t middle = first + (last - first) / 2;
    if (before(nameOf(block[middle]))) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return startOf(low) + first;
}

}  // namespace fl
