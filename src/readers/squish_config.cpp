#include "readers/squish_config.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/bounded_text.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';

struct Word {
  std::size_t start;
  std::string_view text;
  std::uint64_t hash = 0;  // of text, once the word is looked up
};

void SplitWords(std::string_view line, std::vector<Word>& words) {
  words.clear();
  std::size_t col = 0;
  while (col < line.size()) {
    if (line[col] == kBlank) {
      ++col;
      continue;
    }
    std::size_t end = line.find(kBlank, col);
    if (end == std::string_view::npos) end = line.size();
    words.push_back({col, line.substr(col, end - col)});
    col = end;
  }
}

bool FirstWordIsAddress(const std::vector<Word>& words) {
  return !words.empty() && UpperCaseText(words[0].text) == "ADDRESS";
}

bool IsAreaLine(std::string_view line) {
  return line.size() >= 8 && UpperCaseText(line.substr(0, 8)) == "ECHOAREA";
}

// The address behind "-p" that precedes the origin address's colon, or
// nothing when the line gives none of its own. A drive letter's colon is
// passed over once.
std::optional<std::string_view> OwnOriginAddress(std::string_view line) {
  std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    char before = UpperCaseText(line.substr(colon - 1, 1))[0];
    if (before >= 'A' && before <= 'Z') {
      line = line.substr(colon + 1);
      colon = line.find(':');
    }
  }
  if (colon == std::string_view::npos || colon < 2) return std::nullopt;
  // Backwards from the second character before the colon to a "p" (the
  // address's own) or a blank (a bare address: the main one).
  std::size_t at = colon - 2;
  while (line[at] != kBlank && line[at] != 'p') {
    if (at == 0) return std::nullopt;
    --at;
  }
  if (line[at] == kBlank) return std::nullopt;
  std::size_t start = at + 1;
  std::size_t end = line.find_first_of(" .", start + 1);
  if (end == std::string_view::npos) end = line.size();
  return line.substr(start, end - start);
}

// The first area in table order for each tag: the one that a line naming
// that tag reaches first. Open addressing over slots that hold the tag
// itself, with a bit filter in front: most words of a tosser line (paths,
// node numbers) are no tag, and the filter turns them away without touching
// the table.
struct TagIndex {
  struct Slot {
    std::string_view tag;
    std::uint32_t hash = 0;
    std::uint32_t areaPlusOne = 0;  // 0: empty
  };
  std::vector<Slot> slots;
  std::size_t mask = 0;
  std::vector<std::uint64_t> filter;
  std::size_t filterMask = 0;
};

std::uint64_t HashTag(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) {
    hash = (hash ^ c) * 1099511628211ull;
  }
  // Tags often differ in their last characters only: mix every bit into
  // the low ones that pick the slot.
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 33);
}

std::size_t FilterBit(const TagIndex& index, std::uint64_t hash) {
  return (hash >> 32) & index.filterMask;
}

TagIndex IndexTags(const RunState& run) {
  TagIndex index;
  std::size_t capacity = 16;
  while (capacity < run.areaTable.size() * 2) capacity <<= 1;
  index.slots.resize(capacity);
  index.mask = capacity - 1;
  std::size_t filterBits = capacity * 8;
  index.filter.resize(filterBits / 64);
  index.filterMask = filterBits - 1;
  std::vector<std::uint64_t> hashes(run.areaTable.size());
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    hashes[i] = HashTag(run.areaTable[i]->tag);
  }
  // Slots are reached in no order: ask for them a few areas ahead.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < run.areaTable.size(); ++i) {
    if (i + kAhead < hashes.size()) {
      __builtin_prefetch(&index.slots[hashes[i + kAhead] & index.mask], 1);
    }
    std::string_view tag = run.areaTable[i]->tag;
    std::uint64_t hash = hashes[i];
    std::size_t bit = FilterBit(index, hash);
    index.filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
      TagIndex::Slot& slot = index.slots[at];
      if (slot.areaPlusOne == 0) {
        slot = {tag, static_cast<std::uint32_t>(hash),
                static_cast<std::uint32_t>(i + 1)};
        break;
      }
      // A later area with the same tag is never reached.
      if (slot.hash == static_cast<std::uint32_t>(hash) && slot.tag == tag) {
        break;
      }
    }
  }
  return index;
}

// Asks the memory for what FindFirstArea will read for `hash`, so that the
// words of a line are looked up side by side rather than one after another.
void PrefetchLookUp(const TagIndex& index, std::uint64_t hash) {
  __builtin_prefetch(&index.filter[FilterBit(index, hash) / 64]);
  __builtin_prefetch(&index.slots[hash & index.mask]);
}

// The table position of the first area tagged `word`, or `none`.
std::size_t FindFirstArea(const TagIndex& index, const Word& word,
                          std::size_t none) {
  std::size_t bit = FilterBit(index, word.hash);
  if (!(index.filter[bit / 64] & (std::uint64_t{1} << (bit % 64)))) {
    return none;
  }
  for (std::size_t at = word.hash & index.mask;; at = (at + 1) & index.mask) {
    const TagIndex::Slot& slot = index.slots[at];
    if (slot.areaPlusOne == 0) return none;
    if (slot.hash == static_cast<std::uint32_t>(word.hash) &&
        slot.tag == word.text) {
      return slot.areaPlusOne - 1;
    }
  }
}

// One line of the tosser's configuration, read and split.
struct TosserLine {
  std::string text;
  std::string scratch;
  std::string_view cut;
  std::vector<Word> words;
  bool isAreaLine = false;
  // The words that may be a tag: one with a blank in front of it (so not at
  // the line's start) and a path word behind it.
  std::size_t first = 0;
  std::size_t last = 0;
};

void PrepareLine(LineSource& in, const TagIndex& index, TosserLine& line) {
  ReadInputLine(in, line.text);
  line.cut = CutTosserRemarks(line.text, line.scratch);
  SplitWords(line.cut, line.words);
  line.isAreaLine = IsAreaLine(line.cut);
  if (!line.isAreaLine || line.words.empty()) return;
  line.first = line.words[0].start == 0 ? 1 : 0;
  line.last = line.words.size() - 1;
  for (std::size_t w = line.first; w < line.last; ++w) {
    line.words[w].hash = HashTag(line.words[w].text);
    PrefetchLookUp(index, line.words[w].hash);
  }
}

void TakeLine(const TosserLine& line, const TagIndex& index, RunState& run,
              std::vector<bool>& takesMainAddress) {
  if (run.settings.mainAddress.empty() && FirstWordIsAddress(line.words)) {
    StoreBounded(run.settings.mainAddress,
                 ExtractKeywordValue("ADDRESS", line.cut), kMainAddressMax);
  }
  if (!line.isAreaLine || line.words.empty() || run.areaTable.empty()) return;

  const std::vector<Word>& words = line.words;
  std::size_t best = run.areaTable.size();
  std::size_t pathWord = 0;
  bool passThrough = false;
  for (std::size_t w = line.first; w < words.size(); ++w) {
    if (words[w].text == "-0") passThrough = true;
    if (w >= line.last) continue;
    std::size_t found = FindFirstArea(index, words[w], best);
    if (found < best) {
      best = found;
      pathWord = w + 1;
    }
  }
  if (passThrough || best == run.areaTable.size()) return;

  AreaRecord& area = *run.areaTable[best];
  StoreBounded(run.areaTexts, area.path, words[pathWord].text, kAreaTextMax);
  std::optional<std::string_view> own = OwnOriginAddress(line.cut);
  takesMainAddress[best] = !own;
  if (own) StoreBounded(run.areaTexts, area.address, *own, kAreaTextMax);
}

}  // namespace

std::string_view CutTosserRemarks(std::string_view line, std::string& scratch) {
  line = line.substr(0, line.find(';'));
  if (line.find('\t') == std::string_view::npos) return line;
  scratch.assign(line);
  for (char& c : scratch) {
    if (c == '\t') c = kBlank;
  }
  return scratch;
}

void ReadSquishConfig(LineSource& in, RunState& run) {
  TagIndex areaByTag = IndexTags(run);
  // Areas whose last line gave no address: they get mainAddress at the end,
  // so an ADDRESS line after them still reaches them.
  std::vector<bool> takesMainAddress(run.areaTable.size(), false);

  // Lines are read a batch at a time: the index is asked for the words of
  // all of them before the first is looked up, so that the waits for the
  // memory overlap. They are then taken in file order, as one by one.
  constexpr std::size_t kBatch = 32;
  std::vector<TosserLine> batch(kBatch);
  while (!AtEndOfInput(in)) {
    std::size_t count = 0;
    for (; count < kBatch && !AtEndOfInput(in); ++count) {
      PrepareLine(in, areaByTag, batch[count]);
    }
    for (std::size_t i = 0; i < count; ++i) {
      TakeLine(batch[i], areaByTag, run, takesMainAddress);
    }
  }

  std::string_view mainAddress;
  StoreBounded(run.areaTexts, mainAddress, run.settings.mainAddress,
               kAreaTextMax);
  for (std::size_t i = 0; i < takesMainAddress.size(); ++i) {
    if (takesMainAddress[i]) run.areaTable[i]->address = mainAddress;
  }
}

}  // namespace tarvelo
