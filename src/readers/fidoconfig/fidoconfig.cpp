#include "readers/fidoconfig/fidoconfig.h"

#include <functional>

#include "model/bounded_text.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/fidoconfig/area_defaults.h"
#include "readers/fidoconfig/area_line.h"
#include "readers/fidoconfig/area_names.h"
#include "readers/fidoconfig/config_lines.h"

namespace tarvelo {
namespace {

// A line of a walked file.
struct LinePlace {
  std::size_t file;
  std::size_t offset;
};

// Lines [from, to) of span `span`.
struct SpanRange {
  std::size_t span;
  std::size_t from;
  std::size_t to;
};

// What the lines of a piece of the spans decide, handed back in order.
struct AreaPiece {
  std::vector<SpanRange> ranges;
  AreaBlocks blocks;
  TextStore texts;
  std::size_t records = 0;
  std::vector<std::uint8_t> takesMainAddress;  // per record
  // The tags of its echo and local areas, in order, and where they stand.
  std::vector<std::string_view> tags;
  std::vector<std::uint8_t> tagIsRecord;
  std::vector<LinePlace> tagLines;
  std::size_t jamAreas = 0;
  // The first line Husky refuses: the piece stops there.
  std::optional<std::pair<LinePlace, std::string>> refusal;
};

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

bool IsInside(std::string_view piece, std::string_view text) {
  std::less_equal<const char*> notAfter;
  return notAfter(text.data(), piece.data()) &&
         notAfter(piece.data() + piece.size(), text.data() + text.size());
}

// `spans` cut into about `count` pieces of whole lines, in order.
std::vector<AreaPiece> CutSpans(const Preprocessed& walked,
                                const std::vector<PlainSpan>& spans,
                                std::size_t bytes, std::size_t count) {
  std::vector<AreaPiece> pieces(1);
  const std::size_t target = bytes / count + 1;
  std::size_t filled = 0;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    const PlainSpan& span = spans[s];
    std::string_view text = walked.files[span.file].text.substr(0, span.to);
    for (std::size_t from = span.from; from < span.to;) {
      if (filled >= target) {
        pieces.emplace_back();
        filled = 0;
      }
      std::size_t to = span.to;
      if (to - from > target - filled) {
        to = ConfigLineStartAtOrAfter(text, from + (target - filled));
      }
      pieces.back().ranges.push_back({s, from, to});
      filled += to - from;
      from = to;
    }
  }
  return pieces;
}

void AppendArea(const Reading& reading, std::string_view fileText,
                const AreaLine& line, LinePlace place, AreaPiece& piece) {
  auto keep = [&](std::string_view text, std::size_t maxChars) {
    text = BoundedView(text, maxChars);
    return IsInside(text, fileText) ? text : KeepText(piece.texts, text);
  };
  AreaRecord& area = AppendToAreaBlocks(piece.blocks);
  ++piece.records;
  const AreaSettings& settings = line.settings;
  area.tag = keep(line.tag, kAreaTextMax);
  if (settings.group) area.name = keep(*settings.group, kNameMax);
  std::string_view description = settings.description.value_or("");
  area.description =
      description.empty() || description == " "
          ? std::string_view(reading.run.settings.defaultDescription)
          : keep(description, kAreaTextMax);
  area.path = kAreaNotFound;
  if (settings.base == HuskyBase::kPassThrough) {
    area.missing = MissingBase::kPassThrough;
  } else if (settings.base == HuskyBase::kJam) {
    area.missing = MissingBase::kJamBase;
    ++piece.jamAreas;
  } else {
    area.base = settings.base == HuskyBase::kMsg ? MessageBase::kMsg
                                                 : MessageBase::kSquish;
    if (settings.group) {
      area.path = keep(line.path, kAreaTextMax);
    } else {
      area.missing = MissingBase::kNoGroup;
    }
  }
  if (settings.aka >= 0) {
    area.address = reading.addressTexts[static_cast<std::size_t>(settings.aka)];
  }
  piece.takesMainAddress.push_back(settings.aka < 0 ? 1 : 0);
  piece.tags.push_back(area.tag);
  piece.tagIsRecord.push_back(1);
  piece.tagLines.push_back(place);
}

void ReadAreaPiece(const Reading& reading, const Preprocessed& walked,
                   const std::vector<PlainSpan>& spans, AreaPiece& piece) {
  std::string lineScratch, expandScratch, descriptionText, refusal;
  std::vector<std::string_view> words;
  AreaLine line;
  for (const SpanRange& range : piece.ranges) {
    const PlainSpan& span = spans[range.span];
    std::string_view text = walked.files[span.file].text;
    const AreaLineState state = AreaLineStateAt(
        reading.defaults, span.readerState, reading.system.pathDelimiter);
    for (std::size_t pos = range.from; pos < range.to;) {
      const LinePlace place{span.file, pos};
      ConfigLine config = TakeConfigLine(text, pos, lineScratch);
      pos = config.next;
      std::string_view plain = PlainLineText(span, config.text);
      if (plain.empty()) continue;
      // A keyword that a variable gives is known once the line is expanded
      // (the walk hands on such a line only when it is an area line).
      std::string_view word = FirstConfigWord(plain);
      const bool wordExpands =
          word.find_first_of("[`") != std::string_view::npos;
      std::optional<AreaKeyword> keyword;
      if (!wordExpands) {
        keyword = AreaKeywordOf(word);
        if (!keyword) continue;
      }
      std::optional<std::string_view> expanded = ExpandPlainLine(
          walked, reading.system, span, plain, expandScratch, refusal);
      if (!expanded) {
        piece.refusal.emplace(place, refusal);
        return;
      }
      SplitConfigWords(*expanded, words);
      if (wordExpands) {
        if (words.empty()) continue;
        keyword = AreaKeywordOf(words[0]);
        if (!keyword) continue;
      }
      ReadAreaLine(words, *keyword, state, descriptionText, line);
      if (line.refusal) {
        piece.refusal.emplace(place, std::move(*line.refusal));
        return;
      }
      if (*keyword == AreaKeyword::kEcho) {
        AppendArea(reading, text, line, place, piece);
      } else if (*keyword == AreaKeyword::kLocal) {
        std::string_view tag = BoundedView(line.tag, kAreaTextMax);
        piece.tags.push_back(IsInside(tag, text) ? tag
                                                 : KeepText(piece.texts, tag));
        piece.tagIsRecord.push_back(0);
        piece.tagLines.push_back(place);
      }
    }
  }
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
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadAreaPiece(reading, walked, spans, pieces[p]);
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
      const LinePlace& place = piece.refusal->first;
      refusal = RefusalAt(walked.files[place.file], place.offset,
                          piece.refusal->second);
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
                                 const FidoConfigSystem& system,
                                 RunState& run) {
  Reading reading{run, system, {}, {}, {}, {}, run.areaTable.size(), 0};
  KeywordLineReader reader{
      [](std::string_view word) {
        if (IsAreaDefaultsKeyword(word)) return LineUse::kInPlace;
        return AreaKeywordOf(word) ? LineUse::kInSpans : LineUse::kNone;
      },
      [&reading](std::string_view line) {
        return ReadAreaDefaultsLine(reading.defaults, line);
      },
      [&reading] { return SnapshotAreaDefaults(reading.defaults); },
      [&reading](const Preprocessed& walked,
                 const std::vector<PlainSpan>& spans) {
        ReadAreaSpans(reading, walked, spans);
      }};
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
