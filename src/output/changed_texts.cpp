/*
 * Finds the texts that differ between paired areas of the new and the replaced file, in two
 * passes. The first runs over ranges of pairs on worker threads, compares one hash per area and
 * gathers the pairs that differ under a mutex. The second sorts those pairs, reads both sides back
 * in full and records each field that changed. The pairs are never listed singly: a running sum
 * over the runs turns a pair number into its two area indexes.
 */
#include "output/changed_texts.h"

#include <algorithm>
#include <mutex>

#include "output/area_texts.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// The division of each area, by the ranges of the divisions.
std::size_t DivisionOf(const WrittenFile& file, std::size_t area) {
  // Finds the first division that begins behind the area; the one before it holds the area. This
  // needs divisions in ascending order and an area not before the first of them, or the
  // subtraction wraps around.
  auto after =
      std::upper_bound(file.divisions.begin(), file.divisions.end(), area,
                       [](std::size_t at, const WrittenDivision& division) {
                         return at < division.firstArea;
                       });
  return static_cast<std::size_t>(after - file.divisions.begin()) - 1;
}

// How far ahead of its turn an area's record, and then its texts, are asked
// for.
constexpr std::size_t kRecordAhead = 16;
// Smaller than kRecordAhead, because asking for the texts reads the record, which was itself asked
// for eight turns earlier.
constexpr std::size_t kTextsAhead = 8;

}  // namespace

std::vector<ChangedTextRecord> FindChangedTexts(
    const WrittenFile& file, WrittenForm form, const ReplacedAreaTable& old,
    const std::vector<AreaPairRun>& runs, const ReplacedTextsAt& textsAt,
    std::size_t& changedAreas) {
  const AreaTextsReading reading = StartAreaTextsReading(file, form);
  // Pair p of all stands in the run whose first pair is the last at or
  // before p.
  std::vector<std::size_t> firstPair{0};
  for (const AreaPairRun& run : runs) {
    firstPair.push_back(firstPair.back() + run.count);
  }
  const std::size_t pairs = firstPair.back();
  // The areas whose hashes differ (new, old), gathered range by range.
  std::vector<std::pair<std::size_t, std::size_t>> differing;
  std::mutex gathering;
  ForEachRange(
      pairs, PhaseThreads(pairs * 100),
      [&](std::size_t first, std::size_t end) {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        // Runs of 3 and 2 pairs give the sums 0, 3, 5: pair 3 finds the 5, steps back one and
        // starts in run 1 at offset 0.
        std::size_t run = static_cast<std::size_t>(
            std::upper_bound(firstPair.begin(), firstPair.end(), first) -
            firstPair.begin() - 1);
        std::size_t division = 0;
        for (std::size_t p = first; p < end; ++p) {
          while (p >= firstPair[run + 1]) ++run;
          const std::size_t area = runs[run].area + (p - firstPair[run]);
          const std::size_t oldArea = runs[run].oldArea + (p - firstPair[run]);
          // The division is searched for only at the start of a range or when the area leaves the
          // last one found.
          if (p == first || area < file.divisions[division].firstArea ||
              area >= file.divisions[division].endArea) {
            division = DivisionOf(file, area);
          }
          // The records and their texts stand far from one another: they
          // are asked for ahead of their turn.
          if (area + kRecordAhead < file.areas.size()) {
            __builtin_prefetch(file.areas[area + kRecordAhead]);
          }
          if (area + kTextsAhead < file.areas.size()) {
            const AreaRecord& ahead = *file.areas[area + kTextsAhead];
            __builtin_prefetch(ahead.description.data());
            __builtin_prefetch(ahead.path.data());
            __builtin_prefetch(ahead.name.data());
          }
          if (static_cast<std::uint32_t>(WrittenAreaTextsHash(
                  reading, division, area)) != old.areas[oldArea].textsHash) {
            found.emplace_back(area, oldArea);
          }
        }
        std::lock_guard<std::mutex> lock(gathering);
        differing.insert(differing.end(), found.begin(), found.end());
      });
  // Ranges finish in any order; sorting by the new area's index restores the file's order.
  std::sort(differing.begin(), differing.end());

  std::vector<ChangedTextRecord> changed;
  changedAreas = 0;
  for (const auto& [area, oldArea] : differing) {
    const ReplacedAreaTexts before = textsAt(PlaceOf(old, oldArea));
    const ReplacedAreaTexts after =
        WrittenAreaTexts(reading, DivisionOf(file, area), area);
    // The order must follow AreaTextField, as the index is cast to it below.
    const std::string ReplacedAreaTexts::*texts[kAreaTextFields] = {
        &ReplacedAreaTexts::division, &ReplacedAreaTexts::name,
        &ReplacedAreaTexts::access, &ReplacedAreaTexts::description,
        &ReplacedAreaTexts::path};
    bool any = false;
    for (int field = 0; field < kAreaTextFields; ++field) {
      if (before.*texts[field] == after.*texts[field]) continue;
      changed.push_back({std::string(file.areas[area]->tag),
                         static_cast<AreaTextField>(field),
                         before.*texts[field], after.*texts[field]});
      any = true;
    }
    // A pair whose hashes differ but whose texts all match is not counted.
    if (any) ++changedAreas;
  }
  return changed;
}

std::string_view ChangedTextWord(AreaTextField field) {
  switch (field) {
    case kDivisionText:
      return "division";
    case kNameText:
      return "name";
    case kAccessText:
      return "access";
    case kDescriptionText:
      return "description";
    case kPathText:
    case kAreaTextFields:
      break;
  }
  return "path";
}

}  // namespace tarvelo
