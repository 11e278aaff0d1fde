#include "readers/tosser/tosser_reading.h"

#include "model/bounded_text.h"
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
  if (take.area == none) return;

  std::string_view path;
  StoreBounded(piece.texts, path, take.path, kAreaTextMax);
  std::string_view address;
  if (take.address)
    StoreBounded(piece.texts, address, *take.address, kAreaTextMax);

  std::lock_guard<std::mutex> lock(
      reading.locks[take.area % reading.locks.size()]);
  if (place <= reading.lastLine[take.area]) return;  // a later line won
  reading.lastLine[take.area] = place;
  AreaRecord& area = *run.areaTable[take.area];
  area.path = path;
  // Every area the tosser's lines take is written as a Squish base.
  area.base = MessageBase::kSquish;
  area.address = address;
  reading.takesMainAddress[take.area] = take.address ? 0 : 1;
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
  reading.lastLine.assign(run.areaTable.size(), 0);
  reading.takesMainAddress.assign(run.areaTable.size(), 0);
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
  std::vector<std::size_t> starts = LinePieces(span.substr(from), threads * 4);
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
  }
}

void FinishTosserReading(TosserReading& reading) {
  RunState& run = *reading.run;
  std::string_view mainAddress;
  StoreBounded(run.areaTexts, mainAddress, run.settings.mainAddress,
               kAreaTextMax);
  for (std::size_t i = 0; i < reading.takesMainAddress.size(); ++i) {
    if (reading.takesMainAddress[i]) run.areaTable[i]->address = mainAddress;
  }
}

}  // namespace tarvelo
