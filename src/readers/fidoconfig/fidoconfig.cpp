#include "readers/fidoconfig/fidoconfig.h"

#include "model/bounded_text.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/area_list/area_list.h"
#include "readers/fidoconfig/area_defaults.h"
#include "readers/fidoconfig/area_line.h"
#include "readers/fidoconfig/area_names.h"
#include "readers/fidoconfig/area_pieces.h"
#include "readers/fidoconfig/hpt_keywords.h"
#include "readers/fidoconfig/plain_lines.h"

namespace tarvelo {
namespace {

struct Reading {
  RunState& run;
  const FidoConfigSystem& system;
  AreaDefaults defaults;
  AreaNames names;
  // The text of each Address, kept with the run's texts.
  std::vector<std::string_view> addressTexts;
  // Per record read, in order: whether it takes the main address.
  std::vector<std::uint8_t> takesMainAddress;
  std::size_t firstRecord = 0;
  std::size_t jamAreas = 0;
};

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
                             reading.addressTexts};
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
  for (std::size_t p = 0, seen = 0; p < used; ++p) {
    const AreaPiece& piece = pieces[p];
    for (std::size_t t = 0; t < piece.tags.size() && !refusal; ++t, ++seen) {
      if (seen == twice) {
        const LinePlace& place = piece.tagLines[t];
        refusal = RefusalAt(walked.files[place.file], place.offset,
                            "the area " + std::string(piece.tags[t]) +
                                " is defined twice: an earlier line has "
                                "this tag (in any case)");
      } else {
        records += piece.tagIsRecord[t];
      }
    }
    if (!refusal && piece.refusal) {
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
    for (std::vector<AreaRecord>& block : piece.blocks) {
      for (AreaRecord& area : block) {
        if (records == 0) break;
        RaiseCounter(run, run.areaCount);
        run.areaTable.push_back(&area);
        reading.takesMainAddress.push_back(piece.takesMainAddress[r++]);
        --records;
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
  Reading reading{run, system, {}, {}, {}, {}, run.areaTable.size(), 0};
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
      [&warn](std::string text) { warn(text); }};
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
  FidoConfigReading result;
  for (WalkedFile& file : walked.files) {
    result.holders.push_back(std::move(file.holder));
  }
  result.jamAreas = reading.jamAreas;
  return result;
}

std::string JamAreasWarning(std::size_t count) {
  if (count == 0) return {};
  if (count == 1) {
    return "1 area is kept in a JAM base, which the BBS cannot read: it is "
           "not written";
  }
  return std::to_string(count) +
         " areas are kept in JAM bases, which the BBS cannot read: they are "
         "not written";
}

}  // namespace tarvelo
