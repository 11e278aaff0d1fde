#ifndef TARVELO_READERS_FIDOCONFIG_AREA_PIECES_H_
#define TARVELO_READERS_FIDOCONFIG_AREA_PIECES_H_

// The spans of keyword lines the walk hands on, cut into pieces of whole
// lines and read on worker threads: each piece makes the area records of
// its echo area lines and notes the tags of its echo and local areas, up
// to the first line Husky refuses. The pieces are handed back in file
// order, so that what they found is taken as a reading line by line would
// take it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "model/text_store.h"
#include "readers/fidoconfig/area_defaults.h"
#include "readers/fidoconfig/preprocessor.h"

namespace tarvelo {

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

// The first line of a piece that Husky refuses: why, or with
// `unknownKeyword` the first word that is no keyword hpt knows.
struct PieceRefusal {
  LinePlace place;
  std::string reason;
  bool unknownKeyword = false;
};

// A variable that a line of the piece uses and nothing defines: the first
// line of the piece that uses it, and the first that shapes the areas.
struct UndefinedUse {
  LinePlace place;
  std::string name;
  bool shapesAreas;        // an EchoArea line
  std::size_t tagsBefore;  // the tags of the piece on the lines before it
};

// What the lines of a piece of the spans decide.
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
  std::vector<UndefinedUse> undefined;
  // The first line Husky refuses: the piece stops there.
  std::optional<PieceRefusal> refusal;
};

// What the lines read in place have left, for every piece.
struct PieceContext {
  const AreaDefaults& defaults;
  const FidoConfigSystem& system;
  // The text of each Address, kept with the run's texts.
  const std::vector<std::string_view>& addressTexts;
  // The description of an area that has none (DEFAULTDESC, or the build's).
  std::string_view defaultDescription;
};

// `spans` (of `bytes` bytes in all) cut into about `count` pieces of whole
// lines, in order.
std::vector<AreaPiece> CutSpans(const Preprocessed& walked,
                                const std::vector<PlainSpan>& spans,
                                std::size_t bytes, std::size_t count);

// Reads the lines of `piece`; called on worker threads, one per piece.
void ReadAreaPiece(const PieceContext& context, const Preprocessed& walked,
                   const std::vector<PlainSpan>& spans, AreaPiece& piece);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_AREA_PIECES_H_
