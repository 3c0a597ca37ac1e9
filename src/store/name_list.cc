// The bookkeeping of the name list: which block holds an index, blocks that
// split when they fill and go when they empty, compact blocks that give up
// their lines when a change reaches them, and the one pass that writes the
// names as the text of their list file.
#include "store/name_list.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "base/field_rules.h"
#include "base/host_error.h"

namespace fl {

namespace {

[[noreturn]] void OutOfMemory() { throw HostError(ErrorCode::kOutOfMemory); }

}  // namespace

// A compact block starts with the single line start 0, so compact() is already true while size()
// is 0; n lines need n + 1 starts, hence kBlockMost + 1.
NameList::Block NameList::Block::CompactAt(std::uint32_t base) {
  Block block;
  block.base_ = base;
  block.lineStarts_.reserve(kBlockMost + 1);
  block.lineStarts_.push_back(0);
  return block;
}

// A compact block is turned into explicit places once, and later calls return places_ directly;
// the kBlockMost reserve lets a block fill up without reallocating.
std::vector<NameList::Place>& NameList::Block::places() {
  if (compact()) {
    std::vector<Place> places;
    places.reserve(kBlockMost);
    // The last line start only marks where the final line ends, so a block with n + 1 starts
    // yields n places.
    for (std::size_t i = 0; i + 1 < lineStarts_.size(); ++i) places.push_back((*this)[i]);
    places_ = std::move(places);
    // Swapping with an empty vector frees the line starts' memory and also makes compact() false
    // from here on.
    std::vector<std::uint16_t>().swap(lineStarts_);
  } else if (places_.capacity() == 0) {
    places_.reserve(kBlockMost);
  }
  return places_;
}

NameList::NameList(const std::vector<std::string>& names) {
  for (const std::string& name : names) pushBack(name);
}

NameList::NameList(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) pushBack(name);
}

// Sizes are compared first so that std::equal, given only the start of the other range, never
// reads past its end.
bool NameList::operator==(const NameList& other) const {
  return size_ == other.size_ && std::equal(begin(), end(), other.begin());
}

// Each buffer is swapped with an empty one rather than cleared, so its capacity is freed as well.
void NameList::clear() {
  std::string().swap(text_);
  std::string().swap(added_);
  std::vector<Block>().swap(blocks_);
  std::vector<std::size_t>().swap(starts_);
  size_ = 0;
  nameBytes_ = 0;
  notPlain_ = 0;
  plainFrom_ = 0;
  plainTo_ = 0;
  knownOrder_.reset();
  validStarts_ = 0;
  lastBlock_ = 0;
}

void NameList::pushBack(std::string_view name) {
  // Offsets into added_ must stay below kAdded so the flag bit remains clear, and the length must
  // fit the 32-bit field; both are checked before anything is appended.
  if (added_.size() + name.size() >= kLongestStore || name.size() > UINT32_MAX) OutOfMemory();
  try {
    // The offset is taken before the append, so it points at the name's first byte; inserting at
    // size_ appends to the end of the list.
    Place place{static_cast<std::uint32_t>(added_.size()) | kAdded,
                static_cast<std::uint32_t>(name.size())};
    added_.append(name);
    insert(size_, place);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  } catch (const std::length_error&) {
    OutOfMemory();
  }
  // The name is counted only after it was stored; if storing throws, the count is left alone.
  if (!ReadsBackAsWritten(name)) ++notPlain_;
}

void NameList::holdText(std::string text) {
  // Clearing first drops places that point into the old text or the old added names.
  clear();
  if (text.size() >= kLongestStore) OutOfMemory();
  text_ = std::move(text);
}

void NameList::addBlock() {
  try {
    // Only when every block start was known is the new block's start, size_, known too; otherwise
    // the stale range stays where it was.
    const bool settled = validStarts_ == blocks_.size();
    blocks_.emplace_back();
    starts_.resize(blocks_.size());
    starts_.back() = size_;
    if (settled) validStarts_ = blocks_.size();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void NameList::addCompactBlock(std::uint32_t base) {
  try {
    const bool settled = validStarts_ == blocks_.size();
    blocks_.push_back(Block::CompactAt(base));
    starts_.resize(blocks_.size());
    starts_.back() = size_;
    if (settled) validStarts_ = blocks_.size();
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

// The sum continues from the last known start. For example, block sizes 512, 256, 3 with
// validStarts_ == 1 give starts 0, 512, 768.
void NameList::settleStarts() const {
  starts_.resize(blocks_.size());
  std::size_t next =
      validStarts_ == 0 ? 0 : starts_[validStarts_ - 1] + blocks_[validStarts_ - 1].size();
  for (std::size_t block = validStarts_; block < blocks_.size(); ++block) {
    starts_[block] = next;
    next += blocks_[block].size();
  }
  validStarts_ = blocks_.size();
}

std::size_t NameList::startOf(std::size_t block) const {
  if (block >= validStarts_) settleStarts();
  return starts_[block];
}

std::size_t NameList::blockOf(std::size_t index) const {
  // The block of the last look-up, or the one after it, as when the names are
  // visited in order.
  for (std::size_t block = lastBlock_; block < lastBlock_ + 2 && block < validStarts_; ++block) {
    if (index >= starts_[block] && index - starts_[block] < blocks_[block].size()) {
      return lastBlock_ = block;
    }
  }
  // Among the blocks whose starts are known when the index lies there (a run
  // of insertions from the back keeps those in front right), else among all.
  std::size_t known = validStarts_;
  // An index past the known blocks forces all the starts to be settled before searching.
  if (known == 0 || index >= starts_[known - 1] + blocks_[known - 1].size()) {
    settleStarts();
    known = blocks_.size();
  }
  // Blocks are never empty, so the starts strictly ascend. With starts {0, 512, 768} and index
  // 600, upper_bound lands on 768, and the block before it, 1, is the answer.
  auto after = std::upper_bound(starts_.begin(),
                                starts_.begin() + static_cast<std::ptrdiff_t>(known), index);
  return lastBlock_ = static_cast<std::size_t>(after - starts_.begin()) - 1;
}

NameList::Place NameList::placeOf(std::size_t index) const {
  std::size_t block = blockOf(index);
  return blocks_[block][index - starts_[block]];
}

void NameList::insert(std::size_t index, Place place) {
  // The known order is dropped only when the change falls inside the names it covers.
  changingAt(index);
  try {
    if (blocks_.empty()) {
      blocks_.emplace_back();
      validStarts_ = 0;
    }
    std::size_t block;
    std::size_t offset;
    // An index equal to size_ has no block holding it, so the name goes to the end of the last
    // block instead of going through blockOf.
    if (index == size_) {
      block = blocks_.size() - 1;
      offset = blocks_[block].size();
    } else {
      block = blockOf(index);
      offset = index - starts_[block];
    }
    if (blocks_[block].size() == kBlockMost) {
      // A full block splits in two halves; the name goes into the one that
      // holds its place. The start of the second half is not known yet.
      markChanged(block);
      std::vector<Place>& full = blocks_[block].places();
      Block second;
      const std::size_t half = kBlockMost / 2;
      second.places().assign(full.begin() + static_cast<std::ptrdiff_t>(half), full.end());
      full.resize(half);
      blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(second));
      // With half 256, offset 300 moves to block + 1 at offset 44; offset 256 stays at the end of
      // the first half.
      if (offset > half) {
        ++block;
        offset -= half;
      }
    }
    // places() may turn a compact last block into explicit places when the name is appended after
    // plain lines.
    std::vector<Place>& target = blocks_[block].places();
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(offset), place);
    ++size_;
    nameBytes_ += place.length;
    markChanged(block);
    // The starts of new blocks are left to settleStarts, which markChanged has already limited.
    starts_.resize(blocks_.size());
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

void NameList::erase(std::size_t index) {
  changingAt(index);
  const std::size_t block = blockOf(index);
  std::vector<Place>& names = blocks_[block].places();
  auto place = names.begin() + static_cast<std::ptrdiff_t>(index - starts_[block]);
  nameBytes_ -= place->length;
  names.erase(place);
  --size_;
  // An emptied block is removed so that blocks stay non-empty, which the upper_bound in blockOf
  // relies on; lastBlock_ may now be out of range, so it is reset.
  if (names.empty()) {
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    starts_.resize(blocks_.size());
    if (validStarts_ > block) validStarts_ = block;
    lastBlock_ = 0;
    return;
  }
  markChanged(block);
}

std::vector<NameList::Place> NameList::takeBack(std::size_t count) {
  // Clamped before use: size_ - count would wrap for a count above size_.
  changingAt(size_ - std::min(count, size_));
  count = std::min(count, size_);
  std::vector<Place> taken(count);
  for (std::size_t left = count; left > 0;) {
    std::vector<Place>& last = blocks_.back().places();
    const std::size_t take = std::min(left, last.size());
    // Taken is filled from the back, so it ends up in list order. With count 5 and 3 names in the
    // last block, those 3 fill taken[2..4] and the next block gives taken[0..1].
    std::copy(last.end() - static_cast<std::ptrdiff_t>(take), last.end(),
              taken.begin() + static_cast<std::ptrdiff_t>(left - take));
    for (std::size_t i = last.size() - take; i < last.size(); ++i) nameBytes_ -= last[i].length;
    last.resize(last.size() - take);
    left -= take;
    size_ -= take;
    if (last.empty()) blocks_.pop_back();
  }
  starts_.resize(blocks_.size());
  if (validStarts_ > blocks_.size()) validStarts_ = blocks_.size();
  if (!blocks_.empty()) markChanged(blocks_.size() - 1);
  lastBlock_ = 0;
  return taken;
}

void NameList::reorder(const std::vector<std::size_t>& order) {
  knownOrder_.reset();
  std::vector<Place> places;
  places.reserve(size_);
  // All places are copied out first, because the new blocks are built from indices into this flat
  // copy.
  for (const Block& block : blocks_) {
    for (std::size_t i = 0; i < block.size(); ++i) places.push_back(block[i]);
  }
  std::vector<Block> blocks;
  blocks.reserve(blocks_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The new blocks hold explicit places, filled to kBlockMost each.
    if (blocks.empty() || blocks.back().size() == kBlockMost) blocks.emplace_back();
    blocks.back().places().push_back(places[order[i]]);
  }
  blocks_ = std::move(blocks);
  starts_.clear();
  validStarts_ = 0;
  lastBlock_ = 0;
  settleStarts();
}

void NameList::writeText(std::string_view head, std::size_t bufferBytes,
                         const std::function<void(std::string_view)>& write) const {
  // No more room than the text can take.
  bufferBytes =
      std::max<std::size_t>(1, std::min(bufferBytes, head.size() + nameBytes_ + 4 * size_));
  std::unique_ptr<char[]> buffer;
  try {
    buffer.reset(new char[bufferBytes]);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
  char* const out = buffer.get();
  std::size_t used = 0;
  // put copies through the buffer and hands it on each time it fills, so every write but the last
  // gets exactly bufferBytes.
  auto put = [&](const char* bytes, std::size_t size) {
    while (size > 0) {
      const std::size_t take = std::min(size, bufferBytes - used);
      std::memcpy(out + used, bytes, take);
      used += take;
      bytes += take;
      size -= take;
      if (used == bufferBytes) {
        write(std::string_view(out, used));
        used = 0;
      }
    }
  };
  put(head.data(), head.size());

  // A run of names that stand one after another in the plain lines of the
  // text held is copied as one piece, line ends and all.
  const char* const held = text_.data();
  // The pending run is runFrom .. runTo of the held text; the empty run 0 .. 0 writes nothing.
  std::size_t runFrom = 0;
  std::size_t runTo = 0;
  for (const Block& block : blocks_) {
    if (block.compact()) {
      // Consecutive plain lines: a run by themselves.
      if (block.linesFrom() != runTo) {
        put(held + runFrom, runTo - runFrom);
        runFrom = block.linesFrom();
      }
      runTo = block.linesTo();
      continue;
    }
    for (std::size_t i = 0, count = block.size(); i < count; ++i) {
      const Place place = block[i];
      if (place.at >= plainFrom_ && place.at < plainTo_) {  // never an added name
        if (place.at != runTo) {
          put(held + runFrom, runTo - runFrom);
          runFrom = place.at;
        }
        // The run reaches past the name's CR LF, so the next line joins it when it starts exactly
        // there.
        runTo = place.at + place.length + 2;
        continue;
      }
      // A name outside the plain part ends the run before the name itself is written.
      put(held + runFrom, runTo - runFrom);
      runFrom = runTo = 0;
      const std::string_view name = nameOf(place);
      // When allPlain() holds, the per-name check is skipped.
      if (allPlain() || ReadsBackAsWritten(name)) {
        put(name.data(), name.size());
      } else {
        const std::string written = FieldText(name);
        put(written.data(), written.size());
      }
      put("\r\n", 2);
    }
  }
  // Whatever run is still pending is written, and then whatever is left in the buffer.
  put(held + runFrom, runTo - runFrom);
  if (used > 0) write(std::string_view(out, used));
}

}  // namespace fl
