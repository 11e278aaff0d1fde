/*
 * Turns the facts of a night into doubts, each with a refusal text and, where there is more to
 * tell, a warning for when the file is written anyway. The checks run one after another and none
 * ends the weighing, so one night can give several doubts. They go from what was read
 * (configuration, names file, old file) to what was decided (areas gone, the check's result). Only
 * the --max-gone limit and the half rule exclude each other.
 */
#include "output/night_doubts.h"

#include <unordered_set>
#include <utility>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

std::string Count(std::size_t n) { return std::to_string(n); }

// For doubts whose subject is another file, so the path left alone has to be named.
std::string LeftAsItWas(std::string_view path) {
  return "; " + std::string(path) + " is left as it was (--force writes it)";
}

// For doubts that already begin with the path. The parenthesis stays open: each user closes it
// with "writes it)" or "replaces it)".
constexpr std::string_view kItIsLeft = "; it is left as it was (--force ";

// Whether more of the replaced file's areas are gone than `limit` allows.
bool GoesBeyond(const FileChange& change, const GoneLimit& limit) {
  // The share is compared by cross-multiplying, so no rounding creeps in. With 5% of 30 areas, 1
  // gone gives 100 against 150 and passes; 2 gone give 200 and go beyond. Exactly the limit is
  // still allowed.
  const std::size_t gone = change.goneAreas.size();
  if (!limit.percent) return gone > limit.count;
  return gone * 100 > limit.count * change.replacedAreaCount;
}

// The first of the areas whose name changes tonight that the names file
// has no line for, and how many there are. With the names file read, a name
// changes only where its area moved to another group, whose names file line
// of the old group stays.
std::pair<const ChangedTextRecord*, std::size_t> FindLostNameLines(
    const FileChange& change, const KeptNameTable& names) {
  // Starts with the tag hashes of every renamed area, then strikes out those the names file has a
  // line for; what remains has lost its line.
  std::unordered_set<std::uint64_t> renamed;
  for (const ChangedTextRecord& record : change.changedTexts) {
    if (record.field == kNameText) renamed.insert(TagHash(record.tag));
  }
  if (renamed.empty()) return {nullptr, 0};
  for (const NameLineRecord& line : names.lines) renamed.erase(line.tagHash);
  const ChangedTextRecord* first = nullptr;
  std::size_t count = 0;
  // A second walk over the changes, since the set has no order: `first` is thus the earliest in
  // the change's own order. It points into `change`, which must outlive it.
  for (const ChangedTextRecord& record : change.changedTexts) {
    if (record.field != kNameText || !renamed.contains(TagHash(record.tag))) {
      continue;
    }
    if (!first) first = &record;
    ++count;
  }
  return {first, count};
}

}  // namespace

std::optional<GoneLimit> ReadGoneLimit(std::string_view text) {
  GoneLimit limit;
  // Kept whole, "%" included, because the refusal quotes the limit as it was typed.
  limit.text = text;
  if (text.ends_with('%')) {
    limit.percent = true;
    text.remove_suffix(1);
  }
  // Refuses a bare "%" too, as its sign is already removed. Nine digits give at most 999999999,
  // which fits 32 bits, so the sum below cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    limit.count = limit.count * 10 + static_cast<std::size_t>(digit - '0');
  }
  if (limit.percent && limit.count > 100) return std::nullopt;
  return limit;
}

std::vector<DoubtRecord> WeighNightDoubts(const NightFacts& facts) {
  std::vector<DoubtRecord> doubts;
  const std::string path(facts.path);
  for (const std::string& file : facts.filesNotAsWritten) {
    // One doubt for each such file. The warning stays empty because the console has already told
    // the details.
    doubts.push_back({DoubtKind::kNotAsWritten,
                      file +
                          ": the configuration does not read as written (see "
                          "the warnings above)" +
                          LeftAsItWas(facts.path),
                      ""});
  }
  if (const KeptNameTable* names = facts.names) {
    const std::string file(facts.namesPath);
    if (names->cut) {
      const std::string problem =
          file + ": the last line has no line end (the file may be cut short)";
      doubts.push_back({DoubtKind::kNamesFileCut,
                        problem + LeftAsItWas(facts.path),
                        "Warning: " + problem});
    }
    if (names->badLine != 0) {
      std::string problem =
          file + " line " + Count(names->badLine) + ": not \"<name> <tag>\"";
      if (names->badLines > 1) {
        problem += " (" + Count(names->badLines) + " such lines)";
      }
      doubts.push_back(
          {DoubtKind::kNamesLineUnread, problem + LeftAsItWas(facts.path),
           "Warning: " + problem + "; no area keeps a name by it"});
    }
    // A names file made tonight had no lines to lose, so renames are not held against it.
    const auto [lost, count] =
        names->madeTonight ? std::pair<const ChangedTextRecord*, std::size_t>{}
                           : FindLostNameLines(facts.change, *names);
    if (lost) {
      std::string problem = file + ": no line for " + lost->tag + ", named " +
                            lost->before + " in " + path;
      if (count > 1) problem += " (" + Count(count) + " such areas)";
      doubts.push_back(
          {DoubtKind::kNamesLineLost, problem + LeftAsItWas(facts.path),
           "Warning: " + problem + "; it is named " + lost->after});
    }
  }
  if (!facts.unreadableReason.empty()) {
    const std::string what =
        path + ": cannot be read (" + std::string(facts.unreadableReason) + ")";
    doubts.push_back({DoubtKind::kUnreadable,
                      what + std::string(kItIsLeft) + "writes it)",
                      "Warning: " + what});
  }
  const FileChange& change = facts.change;
  if (facts.foreign) {
    // Ends in "and " so that the refusal can go on with "holds" and the warning, told once the
    // file is replaced, with "held".
    const std::string what = path + ": was not written by tarvelo and ";
    const std::string areas = Count(change.replacedAreaCount) + " areas";
    doubts.push_back(
        {DoubtKind::kForeign,
         what + "holds " + areas + std::string(kItIsLeft) + "replaces it)",
         "Warning: " + what + "held " + areas});
  }
  // A given limit switches the half rule off even when it is kept: with --max-gone=100%, a new
  // file that holds no areas raises neither doubt.
  if (facts.goneLimit) {
    const GoneLimit& limit = *facts.goneLimit;
    if (GoesBeyond(change, limit)) {
      const std::string allows =
          ", more than --max-gone=" + limit.text + " allows";
      const std::string gone = Count(change.goneAreas.size()) + " of ";
      doubts.push_back({DoubtKind::kTooManyGone,
                        path + ": " + gone + "its " +
                            Count(change.replacedAreaCount) +
                            " areas would be gone" + allows +
                            std::string(kItIsLeft) + "writes it)",
                        "Warning: " + path + ": " + gone + "the " +
                            Count(change.replacedAreaCount) +
                            " areas it held are gone" + allows});
    }
  } else if (EmptiesReplacedFile(change)) {
    doubts.push_back({DoubtKind::kEmptied,
                      path + ": the new file would hold " +
                          Count(change.areaCount) + " of its " +
                          Count(change.replacedAreaCount) + " areas" +
                          std::string(kItIsLeft) + "writes it)",
                      "Warning: " + path + ": the new file holds " +
                          Count(change.areaCount) + " of the " +
                          Count(change.replacedAreaCount) + " areas it held"});
  }
  if (facts.notTaken) {
    doubts.push_back({DoubtKind::kNotTaken,
                      path +
                          ": the BBS would not take the new file (see the "
                          "warnings above)" +
                          std::string(kItIsLeft) + "writes it)",
                      ""});
  }
  return doubts;
}

}  // namespace tarvelo
