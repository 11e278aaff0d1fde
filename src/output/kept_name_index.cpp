/*
 * Finds, for an area's tag, the line of the names file whose name the area can keep.
 * IndexKeptNames builds an open hash table over the lines, which FindKeptName then probes,
 * comparing hashes first and the line's text last. FindKeptNames runs that lookup for a whole list
 * of areas on worker threads, which share the index and the lines and only read them. The index
 * holds line numbers, not texts, so it is of use only with the table it was built from, its lines
 * unchanged in place.
 */
#include "output/kept_name_index.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

std::uint32_t CheckOf(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash >> 32);
}

// Whether the line at `at` (one that reads) gives `tag`, in any case, and
// then its name, into `name`. The line's tag is held to the area's where it
// stands, not read out first.
bool LineGivesTag(std::string_view text, std::size_t at, std::string_view tag,
                  std::string_view& name) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  const char* end = text.data() + text.size();
  const char* c = text.data() + at;
  while (c < end && isBlank(*c)) ++c;
  const char* first = c;
  while (c < end && !isBlank(*c)) ++c;
  name = std::string_view(first, static_cast<std::size_t>(c - first));
  while (c < end && isBlank(*c)) ++c;
  if (static_cast<std::size_t>(end - c) < tag.size() ||
      !EqualIgnoringCase(std::string_view(c, tag.size()), tag)) {
    return false;
  }
  c += tag.size();
  // The tag must end here too, or a line for FISH.COOKING would also answer for the tag FISH.
  return c == end || isBlank(*c) || *c == '\n';
}

}  // namespace

long NumberInGroup(std::string_view name, std::string_view word) {
  if (!name.starts_with(word)) return -1;
  long number = 0;
  for (char c : name.substr(word.size())) {
    // One character that is no digit rules the name out: with the word AB, AB07 gives 7 and AB
    // gives 0, but ABC7 gives -1.
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

KeptNameIndex IndexKeptNames(const KeptNameTable& names) {
  KeptNameIndex index;
  // A power of two lets the mask stand in for a modulo, and at least two slots a line leave free
  // ones, on which every probe ends: 1000 lines get 2048 slots.
  std::size_t size = 16;
  while (size < names.lines.size() * 2) size <<= 1;
  index.slots.assign(size, KeptNameSlot{0, kNoNameLine});
  index.mask = size - 1;
  // A million lines go to random slots: those of the lines ahead are asked
  // for while the slots of these are filled.
  constexpr std::size_t kAhead = 32;
  const std::size_t count = names.lines.size();
  auto slotOf = [&](std::size_t line) {
    return &index.slots[names.lines[line].tagHash & index.mask];
  };
  for (std::size_t i = 0; i < std::min(kAhead, count); ++i) {
    __builtin_prefetch(slotOf(i), 1);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(slotOf(i + kAhead), 1);
    const std::uint64_t hash = names.lines[i].tagHash;
    // Lines must go in by file order, each to the first free slot from its home: this is what
    // makes a later probe meet the earlier of two lines with one hash first.
    std::size_t at = hash & index.mask;
    while (index.slots[at].line != kNoNameLine) at = (at + 1) & index.mask;
    index.slots[at] = {CheckOf(hash), static_cast<std::uint32_t>(i)};
  }
  return index;
}

FoundName FindKeptName(const KeptNameIndex& index, const KeptNameTable& names,
                       std::string_view tag, std::uint64_t hash,
                       std::string_view word, const std::vector<bool>* taken) {
  for (std::size_t at = hash & index.mask; index.slots[at].line != kNoNameLine;
       at = (at + 1) & index.mask) {
    const KeptNameSlot& slot = index.slots[at];
    // The slot's half of the hash is compared first, so that most strangers along the probe are
    // passed without reading their line. A taken line is passed as well, not the end of the
    // search, since the tag's next line may stand further on.
    if (slot.check != CheckOf(hash) || names.lines[slot.line].tagHash != hash ||
        (taken && (*taken)[slot.line])) {
      continue;
    }
    FoundName found{slot.line, {}};
    // Equal hashes don't prove equal tags, so the text decides; a line whose name belongs to
    // another group is passed over too.
    if (LineGivesTag(names.text, names.lines[slot.line].at, tag, found.name) &&
        NumberInGroup(found.name, word) >= 0) {
      return found;
    }
  }
  return {};
}

void FindKeptNames(
    const std::vector<AreaRecord*>& areas, const KeptNameTable& names,
    const KeptNameIndex& index,
    const std::function<void(std::size_t, const FoundName&)>& found) {
  const auto slotOf = [&](std::uint64_t hash) {
    return &index.slots[hash & index.mask];
  };
  ForEachRange(
      areas.size(), PhaseThreads(areas.size() * 64),
      [&](std::size_t first, std::size_t end) {
        // The lookups wait on memory: a batch at a time, each step asks for
        // what the next one reads of every area in the batch.
        constexpr std::size_t kBatch = 32;
        std::uint64_t hashes[kBatch];
        for (std::size_t from = first; from < end; from += kBatch) {
          const std::size_t count = std::min(kBatch, end - from);
          for (std::size_t k = from + kBatch;
               k < std::min(from + 2 * kBatch, end); ++k) {
            __builtin_prefetch(areas[k]);
          }
          for (std::size_t k = 0; k < count; ++k) {
            __builtin_prefetch(areas[from + k]->tag.data());
          }
          for (std::size_t k = 0; k < count; ++k) {
            hashes[k] = TagHash(areas[from + k]->tag);
            __builtin_prefetch(slotOf(hashes[k]));
          }
          for (std::size_t k = 0; k < count; ++k) {
            const KeptNameSlot& slot = *slotOf(hashes[k]);
            if (slot.line != kNoNameLine) {
              __builtin_prefetch(&names.lines[slot.line]);
            }
          }
          for (std::size_t k = 0; k < count; ++k) {
            const KeptNameSlot& slot = *slotOf(hashes[k]);
            if (slot.line != kNoNameLine && slot.check == CheckOf(hashes[k])) {
              __builtin_prefetch(names.text.data() + names.lines[slot.line].at);
            }
          }
          for (std::size_t k = 0; k < count; ++k) {
            const AreaRecord& area = *areas[from + k];
            // For these areas `found` isn't called at all, while an area that merely has no line
            // gets a call with kNoNameLine.
            if (area.name.empty() || area.tag.empty()) continue;
            // No `taken` is given, as the threads reach areas in no fixed order: areas sharing a
            // tag and group word get the same line here, and NameAreasKeeping parts them
            // afterwards.
            found(from + k,
                  FindKeptName(index, names, area.tag, hashes[k], area.name));
          }
        }
      });
}

}  // namespace tarvelo
