#include "readers/tosser/tosser_reading.h"

#include "model/bounded_text.h"
#include "output/area_path_facts.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"
#include "readers/tosser/areas_bbs_line.h"
#include "readers/tosser/echo_area_line.h"

namespace tarvelo {
namespace {

// What one piece of a span finds; handed back in piece order.
struct TosserPiece {
  TextStore texts;
  std::optional<std::string> mainAddress;  // its first ADDRESS value
  // The tags of its lines that keep an area no area of the list has, kept
  // with its texts.
  std::vector<std::string_view> unlisted;
};

void PrepareLine(TosserFileKind kind, std::string_view text,
                 const TagIndex& index, TosserLine& line) {
  if (kind == TosserFileKind::kConfiguration) {
    PrepareEchoAreaLine(text, index, line);
  } else {
    PrepareAreasBbsLine(text, index, line);
  }
}

void TakeLine(TosserReading& reading, TosserFileKind kind,
              const TosserLine& line, std::uint64_t place, TosserPiece& piece) {
  RunState& run = *reading.run;
  if (kind == TosserFileKind::kConfiguration && reading.wantsMainAddress &&
      !piece.mainAddress) {
    piece.mainAddress = MainAddressOf(line);
  }
  const std::size_t none = run.areaTable.size();
  LineTake take = kind == TosserFileKind::kConfiguration
                      ? DecideEchoAreaLine(line, reading.index, none)
                      : DecideAreasBbsLine(line, reading.index, none);
  if (take.area == none) {
    // The tosser keeps its messages all the same, where it keeps any.
    if (!take.tag.empty() && !take.flags.passThrough) {
      piece.unlisted.push_back(KeepText(piece.texts, take.tag));
    }
    return;
  }
  std::lock_guard<std::mutex> lock(
      reading.locks[take.area % reading.locks.size()]);
  AreaLines& lines = reading.areas[take.area];
  if (take.flags.passThrough) {
    lines.passedThrough = 1;
    return;
  }
  AreaRecord& area = *run.areaTable[take.area];
  if (take.flags.base && place > lines.lastBase) {
    lines.lastBase = place;
    area.base = *take.flags.base;
  }
  if (place <= lines.lastLine) return;  // a later line won
  lines.lastLine = place;
  StoreBounded(piece.texts, area.path, take.path, kAreaTextMax);
  NoteAreaPath(area);
  area.address = {};
  lines.takesMainAddress = take.flags.address ? 0 : 1;
  if (const std::optional<OriginAddress>& address = take.flags.address) {
    if (address->domain.empty()) {
      StoreBounded(piece.texts, area.address, address->node, kAreaTextMax);
    } else {
      std::string joined(address->node);
      joined += address->domain;
      StoreBounded(piece.texts, area.address, joined, kAreaTextMax);
    }
  }
}

// Reads the lines of [from, end) of `text`, a batch at a time: the index is
// asked for the words of all of them before the first is looked up, so that
// the waits for the memory overlap. The line at `spanStart` has the place
// `firstPlace`, and each line after it the place its offset gives.
void ReadPiece(TosserReading& reading, TosserFileKind kind,
               std::string_view text, std::size_t from, std::size_t end,
               std::size_t passOver, std::size_t spanStart,
               std::uint64_t firstPlace, TosserPiece& piece,
               const ForgetBytes& forget) {
  constexpr std::size_t kBatch = 32;
  // What has been read is forgotten every so often, so that only a little of
  // each piece is in memory at a time: the paths taken are copies.
  constexpr std::size_t kForgetEvery = 1 << 18;
  const TagIndex& index = reading.index;
  std::vector<TosserLine> batch(kBatch);
  std::size_t pos = from;
  std::size_t forgotten = from;
  while (pos < end) {
    if (forget && pos - forgotten >= kForgetEvery) {
      forget(forgotten, pos);
      forgotten = pos;
    }
    std::size_t count = 0;
    while (count < kBatch && pos < end) {
      std::size_t offset = pos;
      std::string_view lineText = TakeInputLine(text, pos);
      if (offset == passOver) continue;
      batch[count].offset = offset;
      PrepareLine(kind, lineText, index, batch[count]);
      ++count;
    }
    for (int stage = 0; stage < 3; ++stage) {
      for (std::size_t i = 0; i < count; ++i) {
        const TosserLine& line = batch[i];
        for (std::size_t w = line.first; w < line.last; ++w) {
          PrefetchCandidate(index, line.words[w].hash, stage);
        }
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      std::uint64_t place = firstPlace + (batch[i].offset - spanStart);
      TakeLine(reading, kind, batch[i], place, piece);
    }
  }
}

}  // namespace

void StartTosserReading(RunState& run, TosserReading& reading) {
  reading.run = &run;
  reading.index =
      IndexTags(run.areaTable, PhaseThreads(run.areaTable.size() * 100));
  reading.areas.assign(run.areaTable.size(), AreaLines{});
  reading.wantsMainAddress = run.settings.mainAddress.empty();
}

void ReadTosserLines(TosserReading& reading, TosserFileKind kind,
                     std::string_view text, std::size_t from, std::size_t to,
                     std::size_t passOver, const ForgetBytes& forget) {
  if (from >= to) return;
  // Places go on from the lines read before, in whatever file they were.
  const std::uint64_t firstPlace = reading.nextPlace;
  reading.nextPlace += to - from;
  std::string_view span = text.substr(0, to);
  const std::size_t threads = PhaseThreads(to - from);
  // One piece for one thread: each piece keeps a text store of its own, and
  // a set-up of many small files would pay for several per file.
  std::vector<std::size_t> starts =
      LinePieces(span.substr(from), threads == 1 ? 1 : threads * 4);
  std::vector<TosserPiece> pieces(starts.size() - 1);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    std::size_t first = from + starts[p];
    std::size_t end = from + starts[p + 1];
    ReadPiece(reading, kind, span, first, end, passOver, from, firstPlace,
              pieces[p], forget);
    if (forget) forget(first, end);
  });

  // The first ADDRESS line gives mainAddress, when the configuration gave
  // none.
  RunState& run = *reading.run;
  for (TosserPiece& piece : pieces) {
    if (reading.wantsMainAddress && piece.mainAddress &&
        run.settings.mainAddress.empty()) {
      run.settings.mainAddress = *piece.mainAddress;
    }
    KeepTextBlocks(run.areaTexts, piece.texts);
    reading.unlisted.insert(reading.unlisted.end(), piece.unlisted.begin(),
                            piece.unlisted.end());
  }
}

void FinishTosserReading(TosserReading& reading) {
  RunState& run = *reading.run;
  std::string_view mainAddress;
  StoreBounded(run.areaTexts, mainAddress, run.settings.mainAddress,
               kAreaTextMax);
  for (std::size_t i = 0; i < run.areaTable.size(); ++i) {
    const AreaLines& lines = reading.areas[i];
    if (lines.lastLine != 0) {
      if (lines.takesMainAddress) run.areaTable[i]->address = mainAddress;
      continue;
    }
    // No line reaches an area whose tag an earlier area has, whatever they
    // say of it.
    AreaRecord& area = *run.areaTable[i];
    if (FindFirstArea(reading.index, HashTag(area.tag), area.tag, i) != i) {
      area.missing = MissingBase::kTagOfEarlierArea;
    } else if (lines.passedThrough) {
      area.missing = MissingBase::kPassThrough;
    }
  }
}

}  // namespace tarvelo
