#include "readers/fidoconfig/fidoconfig.h"

#include <algorithm>
#include <unordered_map>

#include "model/ascii_case.h"
#include "model/bounded_text.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/fidoconfig/area_defaults.h"
#include "readers/fidoconfig/area_line.h"
#include "readers/fidoconfig/area_names.h"
#include "readers/fidoconfig/area_pieces.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/group_width.h"
#include "readers/fidoconfig/hpt_keywords.h"
#include "readers/fidoconfig/plain_lines.h"

namespace tarvelo {
namespace {

struct Reading {
  RunState& run;
  const FidoConfigSystem& system;
  const FidoConfigWarn& warn;
  AreaDefaults defaults;
  AreaNames names;
  // The text of each Address, kept with the run's texts.
  std::vector<std::string_view> addressTexts;
  // Per record read, in order: whether it takes the main address.
  std::vector<std::uint8_t> takesMainAddress;
  std::size_t firstRecord = 0;
  std::size_t jamAreas = 0;
  // The variables found undefined, in capitals, and where they were told:
  // kTold, and kToldShaping once on a line that shapes the areas.
  std::unordered_map<std::string, std::uint8_t> undefinedTold;
  // The group words of more than one letter, in the order of their first
  // areas: how many areas each has, and where the first stands.
  struct WideGroup {
    std::string_view word;
    std::size_t areas;
    LinePlace first;
  };
  std::vector<WideGroup> wideGroups;
  std::unordered_map<std::string_view, std::size_t> wideGroupAt;
  std::size_t lastWideGroup = 0;  // the group of the last area counted
};

constexpr std::uint8_t kTold = 1;
constexpr std::uint8_t kToldShaping = 2;

// Tells that line `offset` of `file` uses the variable `name`, which
// nothing defines: once for a variable, and once more on the first line
// that shapes the areas, whose file then does not read as written (a path
// without its folder, a group lost): a nightly run keeps the old file.
void TellUndefined(Reading& reading, const WalkedFile& file, std::size_t offset,
                   std::string_view name, bool shapesAreas) {
  std::uint8_t& told = reading.undefinedTold[UpperCaseText(name)];
  const std::uint8_t wanted = shapesAreas ? kToldShaping : kTold;
  if ((told & wanted) != 0 || (!shapesAreas && told != 0)) return;
  told |= wanted;
  reading.warn(WarningAt(
      file, offset,
      "[" + std::string(name) + "] is not defined; hpt reads it as empty"));
  if (!shapesAreas) return;
  std::vector<std::string>& files = reading.run.filesNotAsWritten;
  if (std::find(files.begin(), files.end(), file.path) == files.end()) {
    files.push_back(file.path);
  }
}

// Counts `area`, whose group word has more than one letter, at `place`.
void CountWideGroup(Reading& reading, const AreaRecord& area, LinePlace place) {
  // An EchoAreaDefaults line gives the areas behind it one group: most
  // areas have the group of the area before them.
  std::size_t& last = reading.lastWideGroup;
  if (last < reading.wideGroups.size() &&
      reading.wideGroups[last].word == area.name) {
    ++reading.wideGroups[last].areas;
    return;
  }
  auto [at, added] =
      reading.wideGroupAt.try_emplace(area.name, reading.wideGroups.size());
  if (added) {
    reading.wideGroups.push_back({area.name, 0, place});
  }
  last = at->second;
  ++reading.wideGroups[last].areas;
}

// Reads `spans` and hands their areas to the run in file order, up to the
// first line Husky refuses, which then ends the run.
void ReadAreaSpans(Reading& reading, const Preprocessed& walked,
                   const std::vector<PlainSpan>& spans) {
  RunState& run = reading.run;
  for (std::size_t a = reading.addressTexts.size();
       a < reading.defaults.addresses.size(); ++a) {
    reading.addressTexts.push_back(
        KeepText(run.areaTexts, FtnAddressText(reading.defaults.addresses[a])));
  }
  std::size_t bytes = 0;
  for (const PlainSpan& span : spans) bytes += span.to - span.from;
  const std::size_t threads = PhaseThreads(bytes);
  std::vector<AreaPiece> pieces = CutSpans(walked, spans, bytes, threads * 4);
  const PieceContext context{reading.defaults, reading.system,
                             reading.addressTexts,
                             reading.run.settings.defaultDescription};
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadAreaPiece(context, walked, spans, pieces[p]);
  });

  // Nothing behind the first refused line counts.
  std::size_t used = 0;
  while (used < pieces.size() && !pieces[used++].refusal) {
  }
  std::vector<std::string_view> tags;
  for (std::size_t p = 0; p < used; ++p) {
    tags.insert(tags.end(), pieces[p].tags.begin(), pieces[p].tags.end());
  }
  const std::size_t twice = AddAreaNames(reading.names, tags, threads);
  std::optional<RunError> refusal;
  std::size_t records = 0;
  for (std::size_t p = 0, seen = 0; p < used && !refusal; ++p) {
    const AreaPiece& piece = pieces[p];
    std::size_t t = 0;
    for (; t < piece.tags.size() && seen != twice; ++t, ++seen) {
      records += piece.tagIsRecord[t];
    }
    // What hpt warns of on the lines up to the one it refuses.
    for (const UndefinedUse& use : piece.undefined) {
      if (use.tagsBefore > t) break;
      TellUndefined(reading, walked.files[use.place.file], use.place.offset,
                    use.name, use.shapesAreas);
    }
    if (t < piece.tags.size()) {
      const LinePlace& place = piece.tagLines[t];
      refusal = RefusalAt(walked.files[place.file], place.offset,
                          "the area " + std::string(piece.tags[t]) +
                              " is defined twice: an earlier line has "
                              "this tag (in any case)");
    } else if (piece.refusal) {
      const PieceRefusal& refused = *piece.refusal;
      const WalkedFile& file = walked.files[refused.place.file];
      refusal =
          refused.unknownKeyword
              ? UnknownKeywordAt(file, refused.place.offset, refused.reason)
              : RefusalAt(file, refused.place.offset, refused.reason);
    }
  }

  // The areas before it are the run's, up to the counter limit.
  run.areaTable.reserve(run.areaTable.size() + records);
  for (std::size_t p = 0; p < used; ++p) {
    AreaPiece& piece = pieces[p];
    std::size_t r = 0;
    std::size_t t = 0;  // the record's tag
    for (std::vector<AreaRecord>& block : piece.blocks) {
      for (AreaRecord& area : block) {
        if (records == 0) break;
        RaiseCounter(run, run.areaCount);
        run.areaTable.push_back(&area);
        reading.takesMainAddress.push_back(piece.takesMainAddress[r++]);
        --records;
        while (!piece.tagIsRecord[t]) ++t;
        if (area.name.size() > 1)
          CountWideGroup(reading, area, piece.tagLines[t]);
        ++t;
      }
      run.areaBlocks.push_back(std::move(block));
    }
    KeepTextBlocks(run.areaTexts, piece.texts);
    reading.jamAreas += piece.jamAreas;
  }
  if (refusal) throw *refusal;
}

}  // namespace

FidoConfigReading ReadFidoConfig(const std::string& path,
                                 const TosserFiles& files,
                                 const FidoConfigSystem& system, RunState& run,
                                 const FidoConfigWarn& warn) {
  Reading reading{run, system, warn, {}, {}, {}, {}, run.areaTable.size(),
                  0,   {},     {},   {}, 0};
  KeywordLineReader reader{
      [](std::string_view word) {
        if (IsAreaDefaultsKeyword(word)) return LineUse::kInPlace;
        if (AreaKeywordOf(word)) return LineUse::kInSpans;
        return IsHptKeyword(word) ? LineUse::kNone : LineUse::kUnknown;
      },
      [&reading](std::string_view line) {
        return ReadAreaDefaultsLine(reading.defaults, line);
      },
      [&reading] { return SnapshotAreaDefaults(reading.defaults); },
      [&reading](const Preprocessed& walked,
                 const std::vector<PlainSpan>& spans) {
        ReadAreaSpans(reading, walked, spans);
      },
      [&reading](const WalkedFile& file, std::size_t offset,
                 std::string_view name, bool shapesAreas) {
        TellUndefined(reading, file, offset, name, shapesAreas);
      },
      warn};
  Preprocessed walked = WalkFidoConfig(path, files, system, reader);

  // The main address: MAINADDRESS, else the first Address.
  if (run.settings.mainAddress.empty() && !reading.defaults.addresses.empty()) {
    StoreBounded(run.settings.mainAddress,
                 FtnAddressText(reading.defaults.addresses.front()),
                 kMainAddressMax);
  }
  std::string_view mainAddress;
  StoreBounded(run.areaTexts, mainAddress, run.settings.mainAddress,
               kAreaTextMax);
  for (std::size_t i = 0; i < reading.takesMainAddress.size(); ++i) {
    if (reading.takesMainAddress[i]) {
      run.areaTable[reading.firstRecord + i]->address = mainAddress;
    }
  }
  // The groups whose areas' numbers find no room in their names. Their
  // first areas stand in file order within each file: the lines are
  // counted on from the one before.
  struct LineCount {
    std::size_t offset = 0;
    std::size_t line = 1;
  };
  std::vector<LineCount> counted(walked.files.size());
  for (const Reading::WideGroup& group : reading.wideGroups) {
    std::string text = GroupWidthWarning(group.word, group.areas,
                                         run.settings.groupLetterMode);
    if (text.empty()) continue;
    const WalkedFile& file = walked.files[group.first.file];
    LineCount& count = counted[group.first.file];
    if (group.first.offset < count.offset) count = LineCount();
    count.line += CountConfigLineEnds(
        file.text.substr(count.offset, group.first.offset - count.offset));
    count.offset = group.first.offset;
    warn(WarningAtLine(file, count.line, text));
  }
  FidoConfigReading result;
  for (WalkedFile& file : walked.files) {
    result.holders.push_back(std::move(file.holder));
  }
  result.jamAreas = reading.jamAreas;
  return result;
}

std::string JamAreasWarning(std::size_t count) {
  if (count == 0) return {};
  // One area needs a sentence of its own, as the verbs change with the number: "1 area is kept",
  // but "3 areas are kept".
  if (count == 1) {
    return "1 area is kept in a JAM base, which the BBS cannot read: it is "
           "not written";
  }
  return std::to_string(count) +
         " areas are kept in JAM bases, which the BBS cannot read: they are "
         "not written";
}

}  // namespace tarvelo
