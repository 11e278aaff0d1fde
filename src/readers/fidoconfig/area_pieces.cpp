/*
 * Splits the spans into pieces of roughly equal size, then turns the lines of a piece into area
 * records, tags and notes of undefined variables. CutSpans comes first and fills only the ranges;
 * ReadAreaPiece walks them line by line, finds the keyword, expands the line, has ReadAreaLine
 * parse it and hands an echo area to AppendArea. Calls for different pieces share the context, the
 * walked files and the spans as const and write to their own piece. Texts taken from a line view
 * the walked file where they can, and are otherwise copied into the piece's text store.
 */
#include "readers/fidoconfig/area_pieces.h"

#include <algorithm>
#include <functional>

#include "model/ascii_case.h"
#include "model/bounded_text.h"
#include "output/area_path_facts.h"
#include "readers/fidoconfig/area_line.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/hpt_keywords.h"
#include "readers/fidoconfig/plain_lines.h"
#include "readers/fidoconfig/variables.h"

namespace tarvelo {
namespace {

// Whether `piece` views bytes of `text` itself. The two may point into different buffers, where a
// plain <= on pointers has no specified result; std::less_equal gives a total order.
bool IsInside(std::string_view piece, std::string_view text) {
  std::less_equal<const char*> notAfter;
  return notAfter(text.data(), piece.data()) &&
         notAfter(piece.data() + piece.size(), text.data() + text.size());
}

void AppendArea(const PieceContext& context, std::string_view fileText,
                const AreaLine& line, LinePlace place, AreaPiece& piece) {
  // Cut before the test, so that only the characters kept are copied. A text outside the file may
  // lie in a scratch buffer that the next line overwrites.
  auto keep = [&](std::string_view text, std::size_t maxChars) {
    text = BoundedView(text, maxChars);
    return IsInside(text, fileText) ? text : KeepText(piece.texts, text);
  };
  AreaRecord& area = AppendToAreaBlocks(piece.blocks);
  ++piece.records;
  const AreaSettings& settings = line.settings;
  // Husky tells areas apart by their whole tags; the records keep what the
  // control file takes.
  std::string_view tag =
      IsInside(line.tag, fileText) ? line.tag : KeepText(piece.texts, line.tag);
  area.tag = BoundedView(tag, kAreaTextMax);
  if (settings.group) area.name = keep(*settings.group, kNameMax);
  std::string_view description = settings.description.value_or("");
  area.description = description.empty() || description == " "
                         ? context.defaultDescription
                         : keep(description, kAreaTextMax);
  // Stands unless the area has a group and a Msg or Squish base; only then is the line's own path
  // kept.
  area.path = kAreaNotFound;
  if (settings.base == HuskyBase::kPassThrough) {
    area.missing = MissingBase::kPassThrough;
  } else if (settings.base == HuskyBase::kJam) {
    area.missing = MissingBase::kJamBase;
    ++piece.jamAreas;
  } else {
    // An unset base lands here too and becomes Squish.
    area.base = settings.base == HuskyBase::kMsg ? MessageBase::kMsg
                                                 : MessageBase::kSquish;
    if (settings.group) {
      area.path = keep(line.path, kAreaTextMax);
    } else {
      area.missing = MissingBase::kNoGroup;
    }
  }
  NoteAreaPath(area);
  if (settings.aka >= 0) {
    area.address = context.addressTexts[static_cast<std::size_t>(settings.aka)];
  }
  // One entry per record, while the three lists below get one per tag, local areas included:
  // behind a local area, the index of a tag and that of its record differ.
  piece.takesMainAddress.push_back(settings.aka < 0 ? 1 : 0);
  piece.tags.push_back(tag);
  piece.tagIsRecord.push_back(1);
  piece.tagLines.push_back(place);
}

// Notes the variables of `names` that the line at `place` uses and nothing
// defines, unless the piece has noted them already (for an EchoArea line:
// on such a line).
void NoteUndefined(const std::vector<std::string_view>& names, LinePlace place,
                   bool shapesAreas, AreaPiece& piece) {
  for (std::string_view name : names) {
    const bool noted =
        std::any_of(piece.undefined.begin(), piece.undefined.end(),
                    [&](const UndefinedUse& use) {
                      // A use on an echo area line covers later ones on any line, a use elsewhere
                      // only later ones elsewhere. A name met first on another line and then on an
                      // EchoArea line is noted twice, the other way round once.
                      return (use.shapesAreas || !shapesAreas) &&
                             EqualIgnoringCase(use.name, name);
                    });
    if (!noted) {
      piece.undefined.push_back(
          {place, std::string(name), shapesAreas, piece.tags.size()});
    }
  }
}

}  // namespace

std::vector<AreaPiece> CutSpans(const Preprocessed& walked,
                                const std::vector<PlainSpan>& spans,
                                std::size_t bytes, std::size_t count) {
  std::vector<AreaPiece> pieces(1);
  // `count` must not be 0. The 1 added keeps the target above 0, so that each cut moves on: 100
  // bytes and 4 pieces give 26.
  const std::size_t target = bytes / count + 1;
  std::size_t filled = 0;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    const PlainSpan& span = spans[s];
    // Ends with the span but starts with the file: offsets stay those of the file, and a search
    // that finds no further line start returns span.to.
    std::string_view text = walked.files[span.file].text.substr(0, span.to);
    for (std::size_t from = span.from; from < span.to;) {
      if (filled >= target) {
        pieces.emplace_back();
        filled = 0;
      }
      std::size_t to = span.to;
      if (to - from > target - filled) {
        // Goes on to a line start, so a piece can pass its target. With a target of 26, 20 filled
        // and `from` at 100, the search starts at 106; a line start at 118 gives [100, 118) and 38
        // filled, and the rest of the span opens a new piece.
        to = ConfigLineStartAtOrAfter(text, from + (target - filled));
      }
      pieces.back().ranges.push_back({s, from, to});
      filled += to - from;
      from = to;
    }
  }
  return pieces;
}

void ReadAreaPiece(const PieceContext& context, const Preprocessed& walked,
                   const std::vector<PlainSpan>& spans, AreaPiece& piece) {
  std::string lineScratch, expandScratch, descriptionText, refusal;
  std::vector<std::string_view> words, undefined;
  AreaLine line;
  for (const SpanRange& range : piece.ranges) {
    const PlainSpan& span = spans[range.span];
    std::string_view text = walked.files[span.file].text;
    const AreaLineState state = AreaLineStateAt(
        context.defaults, span.readerState, context.system.pathDelimiter);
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
        if (!keyword) {
          if (!IsHptKeyword(word)) {
            piece.refusal = PieceRefusal{place, std::string(word), true};
            return;
          }
          // hpt expands the line of any keyword, and warns of what it
          // finds undefined.
          if (plain.find('[') != std::string_view::npos) {
            undefined.clear();
            // Run only for the names it finds undefined; the expanded text is not used.
            ExpandVariables(walked.variables, plain, span.variables,
                            expandScratch, &undefined);
            NoteUndefined(undefined, place, false, piece);
          }
          continue;
        }
      }
      undefined.clear();
      std::optional<std::string_view> expanded =
          ExpandPlainLine(walked, context.system, span, plain, expandScratch,
                          refusal, undefined);
      if (!expanded) {
        piece.refusal = PieceRefusal{place, refusal};
        return;
      }
      SplitConfigWords(*expanded, words);
      if (wordExpands) {
        if (words.empty()) continue;
        keyword = AreaKeywordOf(words[0]);
        if (!keyword) continue;
      }
      if (!undefined.empty()) {
        // Noted before the line is read, so that tagsBefore leaves out its own tag, and the uses
        // on a line that ReadAreaLine refuses are kept.
        NoteUndefined(undefined, place, *keyword == AreaKeyword::kEcho, piece);
      }
      ReadAreaLine(words, *keyword, state, descriptionText, line);
      if (line.refusal) {
        piece.refusal = PieceRefusal{place, std::move(*line.refusal)};
        return;
      }
      if (*keyword == AreaKeyword::kEcho) {
        AppendArea(context, text, line, place, piece);
      } else if (*keyword == AreaKeyword::kLocal) {
        // A local area makes no record, only a tag; the 0 in tagIsRecord tells it from an echo
        // area.
        piece.tags.push_back(IsInside(line.tag, text)
                                 ? line.tag
                                 : KeepText(piece.texts, line.tag));
        piece.tagIsRecord.push_back(0);
        piece.tagLines.push_back(place);
      }
    }
  }
}

}  // namespace tarvelo
