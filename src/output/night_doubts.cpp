#include "output/night_doubts.h"

namespace tarvelo {
namespace {

std::string Count(std::size_t n) { return std::to_string(n); }

std::string LeftAsItWas(std::string_view path) {
  return "; " + std::string(path) + " is left as it was (--force writes it)";
}

}  // namespace

std::vector<DoubtRecord> WeighNightDoubts(const NightFacts& facts) {
  std::vector<DoubtRecord> doubts;
  for (const std::string& file : facts.filesNotAsWritten) {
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
  }
  const FileChange& change = facts.change;
  if (EmptiesReplacedFile(change)) {
    doubts.push_back({DoubtKind::kEmptied,
                      std::string(facts.path) + ": the new file would hold " +
                          Count(change.areaCount) + " of its " +
                          Count(change.replacedAreaCount) +
                          " areas; it is left as it was (--force writes it)",
                      "Warning: " + std::string(facts.path) +
                          ": the new file holds " + Count(change.areaCount) +
                          " of the " + Count(change.replacedAreaCount) +
                          " areas it held"});
  }
  return doubts;
}

}  // namespace tarvelo
