#include "readers/squish_config.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "model/bounded_text.h"
#include "model/byte_scan.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';

struct Word {
  std::size_t start;
  std::string_view text;
  std::uint64_t hash = 0;  // of text, once the word is looked up; 0: it is not
};

void SplitWords(std::string_view line, std::vector<Word>& words) {
  words.clear();
  std::size_t col = 0;
  while (col < line.size()) {
    if (line[col] == kBlank) {
      ++col;
      continue;
    }
    // Words are short: a loop beats a search call per word.
    std::size_t end = col + 1;
    while (end < line.size() && line[end] != kBlank) ++end;
    words.push_back({col, line.substr(col, end - col)});
    col = end;
  }
}

bool FirstWordIsAddress(const std::vector<Word>& words) {
  return !words.empty() && IsKeywordText(words[0].text, "ADDRESS");
}

bool IsAreaLine(std::string_view line) {
  return line.size() >= 8 && IsKeywordText(line.substr(0, 8), "ECHOAREA");
}

// The address behind "-p" that precedes the origin address's colon, or
// nothing when the line gives none of its own. A drive letter's colon is
// passed over once.
std::optional<std::string_view> OwnOriginAddress(std::string_view line) {
  std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    char before = line[colon - 1];
    if (before >= 'a' && before <= 'z') before = static_cast<char>(before - 32);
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

// A hash of a tag that takes its bytes eight at a time; tags often differ
// in their last characters only, so every bit is mixed into the low ones
// that pick the slot.
std::uint64_t HashTag(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t hash = text.size() * kMultiplier;
  const char* at = text.data();
  std::size_t left = text.size();
  while (left >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
    at += 8;
    left -= 8;
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, left);
    hash = (hash ^ word) * kMultiplier;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ull;
  hash ^= hash >> 33;
  // 0 stands for a word that is not looked up.
  return hash == 0 ? 1 : hash;
}

// The first area in table order for each tag: the one that a line naming
// that tag reaches first. Open addressing over slots that hold a part of the
// tag's hash and the area's position, with a bit filter in front: most words
// of a tosser line (paths, node numbers) are no tag, and the filter turns
// them away without touching the table. The slots are filled by several
// threads at once; a slot only ever moves to an earlier area of its tag.
struct TagIndex {
  const std::vector<AreaRecord*>* areas = nullptr;
  // Which lengths the tags have: a word of another length is no tag, and is
  // not even hashed.
  std::bitset<kAreaTextMax + 1> tagLengths;
  std::vector<std::atomic<std::uint64_t>> slots;  // hash << 32 | area + 1
  std::size_t mask = 0;
  std::vector<std::atomic<std::uint64_t>> filter;
  std::size_t filterMask = 0;
};

std::uint32_t SlotHash(std::uint64_t slot) {
  return static_cast<std::uint32_t>(slot >> 32);
}

std::size_t SlotArea(std::uint64_t slot) {
  return static_cast<std::size_t>(slot & 0xffffffffu) - 1;
}

std::size_t FilterBit(const TagIndex& index, std::uint64_t hash) {
  return (hash >> 20) & index.filterMask;
}

// Whether some tag may have `hash`: the filter's bit for it is set.
bool PassesFilter(const TagIndex& index, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  return (index.filter[bit / 64].load(std::memory_order_relaxed) &
          (std::uint64_t{1} << (bit % 64))) != 0;
}

void InsertTag(TagIndex& index, std::size_t area, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  index.filter[bit / 64].fetch_or(std::uint64_t{1} << (bit % 64),
                                  std::memory_order_relaxed);
  const std::vector<AreaRecord*>& areas = *index.areas;
  auto hash32 = static_cast<std::uint32_t>(hash >> 32);
  std::uint64_t mine = (std::uint64_t{hash32} << 32) | (area + 1);
  for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    std::atomic<std::uint64_t>& slot = index.slots[at];
    std::uint64_t seen = slot.load(std::memory_order_relaxed);
    for (;;) {
      if (seen == 0) {
        if (slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
          return;
        }
        continue;  // `seen` now holds what another thread put there
      }
      if (SlotHash(seen) != hash32 ||
          areas[SlotArea(seen)]->tag != areas[area]->tag) {
        break;  // another tag: on to the next slot
      }
      // The same tag: the slot keeps the earlier area.
      if (SlotArea(seen) < area ||
          slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
        return;
      }
    }
  }
}

TagIndex IndexTags(const RunState& run, std::size_t threads) {
  TagIndex index;
  index.areas = &run.areaTable;
  std::size_t capacity = 16;
  while (capacity < run.areaTable.size() * 2) capacity <<= 1;
  index.slots = std::vector<std::atomic<std::uint64_t>>(capacity);
  index.mask = capacity - 1;
  std::size_t filterBits = capacity * 8;
  index.filter = std::vector<std::atomic<std::uint64_t>>(filterBits / 64);
  index.filterMask = filterBits - 1;
  for (const AreaRecord* area : run.areaTable) {
    index.tagLengths.set(std::min(area->tag.size(), kAreaTextMax));
  }
  ForEachRange(
      run.areaTable.size(), threads, [&](std::size_t first, std::size_t end) {
        // Slots are reached in no order: ask for them a few areas ahead.
        constexpr std::size_t kAhead = 8;
        std::uint64_t hashes[kAhead];
        for (std::size_t area = first; area < std::min(end, first + kAhead);
             ++area) {
          hashes[area % kAhead] = HashTag(run.areaTable[area]->tag);
          __builtin_prefetch(&index.slots[hashes[area % kAhead] & index.mask],
                             1);
        }
        for (std::size_t area = first; area < end; ++area) {
          std::uint64_t hash = hashes[area % kAhead];
          if (area + kAhead < end) {
            std::uint64_t ahead = HashTag(run.areaTable[area + kAhead]->tag);
            hashes[area % kAhead] = ahead;
            __builtin_prefetch(&index.slots[ahead & index.mask], 1);
          }
          InsertTag(index, area, hash);
        }
      });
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
  // 0: a length no tag has.
  if (word.hash == 0 || !PassesFilter(index, word.hash)) return none;
  auto hash32 = static_cast<std::uint32_t>(word.hash >> 32);
  for (std::size_t at = word.hash & index.mask;; at = (at + 1) & index.mask) {
    std::uint64_t slot = index.slots[at].load(std::memory_order_relaxed);
    if (slot == 0) return none;
    if (SlotHash(slot) == hash32 &&
        (*index.areas)[SlotArea(slot)]->tag == word.text) {
      return SlotArea(slot);
    }
  }
}

// One line of the tosser's configuration, split.
struct TosserLine {
  std::size_t offset = 0;  // where the line starts: later lines win
  std::string scratch;
  std::string_view cut;
  std::vector<Word> words;
  bool isAreaLine = false;
  // The words that may be a tag: one with a blank in front of it (so not at
  // the line's start) and a path word behind it.
  std::size_t first = 0;
  std::size_t last = 0;
};

void PrepareLine(std::string_view text, const TagIndex& index,
                 TosserLine& line) {
  line.cut = CutTosserRemarks(text, line.scratch);
  SplitWords(line.cut, line.words);
  line.isAreaLine = IsAreaLine(line.cut);
  if (!line.isAreaLine || line.words.empty()) return;
  line.first = line.words[0].start == 0 ? 1 : 0;
  line.last = line.words.size() - 1;
  for (std::size_t w = line.first; w < line.last; ++w) {
    Word& word = line.words[w];
    if (!index.tagLengths[std::min(word.text.size(), kAreaTextMax)]) continue;
    word.hash = HashTag(word.text);
    PrefetchLookUp(index, word.hash);
  }
}

// The area whose tag the index holds in the slot that `word` reaches first,
// when the filter lets the word through: what FindFirstArea will compare.
// Asking for that area's tag ahead lets the waits of a batch overlap.
void PrefetchCandidate(const TagIndex& index, const Word& word, int stage) {
  if (word.hash == 0 || !PassesFilter(index, word.hash)) return;
  std::uint64_t slot =
      index.slots[word.hash & index.mask].load(std::memory_order_relaxed);
  if (slot == 0) return;
  const AreaRecord* const* entry = &(*index.areas)[SlotArea(slot)];
  if (stage == 0) {
    __builtin_prefetch(entry);
  } else if (stage == 1) {
    __builtin_prefetch(*entry);
  } else {
    __builtin_prefetch((*entry)->tag.data());
  }
}

// What the lines of the whole file leave for one area: the last line that
// took it, and whether that line gave an address of its own.
struct TakenAreas {
  std::vector<std::uint64_t> lastLine;  // offset + 1 of it; 0: not taken
  std::vector<std::uint8_t> takesMainAddress;
  // Lines of different pieces may take one area at once.
  std::vector<std::mutex> locks = std::vector<std::mutex>(256);
};

// What one piece of the file finds; handed back in piece order.
struct TosserPiece {
  TextStore texts;
  std::optional<std::string> mainAddress;  // its first ADDRESS value
};

void TakeLine(const TosserLine& line, const TagIndex& index, RunState& run,
              TakenAreas& taken, TosserPiece& piece, bool wantsMainAddress) {
  if (wantsMainAddress && !piece.mainAddress &&
      FirstWordIsAddress(line.words)) {
    std::string value = ExtractKeywordValue("ADDRESS", line.cut);
    if (!value.empty()) piece.mainAddress = Bounded(value, kMainAddressMax);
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

  std::string_view path;
  StoreBounded(piece.texts, path, words[pathWord].text, kAreaTextMax);
  std::optional<std::string_view> own = OwnOriginAddress(line.cut);
  std::string_view address;
  if (own) StoreBounded(piece.texts, address, *own, kAreaTextMax);

  std::lock_guard<std::mutex> lock(taken.locks[best % taken.locks.size()]);
  if (line.offset + 1 <= taken.lastLine[best]) return;  // a later line won
  taken.lastLine[best] = line.offset + 1;
  AreaRecord& area = *run.areaTable[best];
  area.path = path;
  area.address = address;
  taken.takesMainAddress[best] = own ? 0 : 1;
}

// Reads the lines of [from, end) of `text`, a batch at a time: the index is
// asked for the words of all of them before the first is looked up, so that
// the waits for the memory overlap.
void ReadPiece(std::string_view text, std::size_t from, std::size_t end,
               const TagIndex& index, RunState& run, TakenAreas& taken,
               TosserPiece& piece, bool wantsMainAddress,
               const ForgetBytes& forget) {
  constexpr std::size_t kBatch = 32;
  // What has been read is forgotten every so often, so that only a little of
  // each piece is in memory at a time: the paths taken are copies.
  constexpr std::size_t kForgetEvery = 1 << 18;
  std::vector<TosserLine> batch(kBatch);
  std::size_t pos = from;
  std::size_t forgotten = from;
  while (pos < end) {
    if (forget && pos - forgotten >= kForgetEvery) {
      forget(forgotten, pos);
      forgotten = pos;
    }
    std::size_t count = 0;
    for (; count < kBatch && pos < end; ++count) {
      batch[count].offset = pos;
      PrepareLine(TakeInputLine(text, pos), index, batch[count]);
    }
    for (int stage = 0; stage < 3; ++stage) {
      for (std::size_t i = 0; i < count; ++i) {
        const TosserLine& line = batch[i];
        if (!line.isAreaLine) continue;
        for (std::size_t w = line.first; w < line.last; ++w) {
          PrefetchCandidate(index, line.words[w], stage);
        }
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      TakeLine(batch[i], index, run, taken, piece, wantsMainAddress);
    }
  }
}

// `text` up to its first Ctrl-Z, looked for a piece at a time, each piece
// forgotten once searched.
std::string_view CutAtCtrlZ(std::string_view text, std::size_t threads,
                            const ForgetBytes& forget) {
  if (threads == 1) return TextBeforeCtrlZ(text);
  std::vector<std::size_t> found;
  std::mutex foundMutex;
  ForEachRange(text.size(), threads, [&](std::size_t from, std::size_t end) {
    std::string_view part = text.substr(from, end - from);
    std::size_t before = TextBeforeCtrlZ(part).size();
    if (before < part.size()) {
      std::lock_guard<std::mutex> lock(foundMutex);
      found.push_back(from + before);
    }
    if (forget) forget(from, end);
  });
  if (found.empty()) return text;
  return text.substr(0, *std::min_element(found.begin(), found.end()));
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

void ReadSquishConfig(std::string_view text, RunState& run,
                      const ForgetBytes& forget) {
  const std::size_t threads = PhaseThreads(text.size());
  text = CutAtCtrlZ(text, threads, forget);
  TagIndex index = IndexTags(run, threads);
  TakenAreas taken;
  taken.lastLine.resize(run.areaTable.size());
  taken.takesMainAddress.resize(run.areaTable.size());

  const bool wantsMainAddress = run.settings.mainAddress.empty();
  std::vector<std::size_t> starts = LinePieces(text, threads * 4);
  std::vector<TosserPiece> pieces(starts.size() - 1);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadPiece(text, starts[p], starts[p + 1], index, run, taken, pieces[p],
              wantsMainAddress, forget);
    if (forget) forget(starts[p], starts[p + 1]);
  });

  // The first ADDRESS line of the file gives mainAddress, when the
  // configuration gave none; areas whose last line gave no address take it,
  // so an ADDRESS line behind them still reaches them.
  for (TosserPiece& piece : pieces) {
    if (wantsMainAddress && piece.mainAddress &&
        run.settings.mainAddress.empty()) {
      run.settings.mainAddress = *piece.mainAddress;
    }
    KeepTextBlocks(run.areaTexts, piece.texts);
  }
  std::string_view mainAddress;
  StoreBounded(run.areaTexts, mainAddress, run.settings.mainAddress,
               kAreaTextMax);
  for (std::size_t i = 0; i < taken.takesMainAddress.size(); ++i) {
    if (taken.takesMainAddress[i]) run.areaTable[i]->address = mainAddress;
  }
}

}  // namespace tarvelo
