/*
 * Builds unified diff hunks from the spans that TakeSpan receives in file order. Kept lines gather
 * in `keep` until an edit or FinishHunks shows whether they join two edits or split into the
 * context of two hunks; PlaceKept decides that. An open hunk collects spans and line counts, and
 * CloseHunk writes it, since its header needs the final counts. Text is read from the files only
 * then, piece by piece, and passes through `pending` to `out`. FinishHunks must come last, or the
 * last hunk and the buffered text are lost.
 */
#include "output/diff_hunks.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tarvelo {
namespace {

constexpr std::size_t kContext = 3;
constexpr std::size_t kPiece = std::size_t{1} << 16;
constexpr std::size_t kWriteAt = std::size_t{1} << 16;

// Where the last `count` lines of [begin, end) of `text` begin.
std::size_t LastLinesStart(const DiffText& text, std::size_t begin,
                           std::size_t end, std::size_t count) {
  // Reads backwards, so a long kept run costs only the pieces that hold its last lines. For
  // "a\nb\nc\n" and a count of 2, the LF at 5 is passed over, those at 3 and 1 are counted, and
  // the result is 2, where "b" begins. With fewer lines than asked for, the result is `begin`.
  if (count == 0) return end;
  auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
  // The LF that ends the last line is no line's start.
  std::size_t at = end;
  std::size_t found = 0;
  bool last = true;
  while (at > begin) {
    const std::size_t from = at - std::min(kPiece, at - begin);
    const std::size_t got = text.readAt(from, piece.get(), at - from);
    for (std::size_t i = got; i-- > 0;) {
      if (piece[i] != '\n') continue;
      if (last && from + i + 1 == end) {
        last = false;
        continue;
      }
      last = false;
      if (++found == count) return from + i + 1;
    }
    last = false;
    at = from;
  }
  return begin;
}

void Emit(HunkWriter& writer, std::string_view bytes) {
  writer.pending.append(bytes);
  // `out` gets text in chunks cut by size, so a chunk may end in the middle of a line.
  if (writer.pending.size() >= kWriteAt) {
    writer.out(writer.pending);
    writer.pending.clear();
  }
}

// "a,b" of a hunk's header: an empty range names the line before it.
std::string Range(std::size_t start, std::size_t count) {
  // `start` counts the lines ahead of the range, from 0: start 4 gives "5" for one line, "5,3" for
  // three and "4,0" for none.
  if (count == 1) return std::to_string(start + 1);
  return std::to_string(count == 0 ? start : start + 1) + "," +
         std::to_string(count);
}

void WriteSpan(HunkWriter& writer, const DiffSpan& span) {
  const DiffText& text =
      span.kind == SpanKind::kAdd ? writer.after : writer.before;
  const char mark = span.kind == SpanKind::kKeep     ? ' '
                    : span.kind == SpanKind::kDelete ? '-'
                                                     : '+';
  auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
  // Lives across the reads, so that a line split between two pieces gets its mark only once.
  bool lineStart = true;
  std::size_t end = span.offset + span.bytes;
  for (std::size_t at = span.offset; at < end;) {
    const std::size_t got =
        text.readAt(at, piece.get(), std::min(kPiece, end - at));
    if (got == 0) break;
    std::string_view bytes(piece.get(), got);
    while (!bytes.empty()) {
      if (lineStart) Emit(writer, std::string_view(&mark, 1));
      std::size_t lf = bytes.find('\n');
      std::size_t take = lf == bytes.npos ? bytes.size() : lf + 1;
      Emit(writer, bytes.substr(0, take));
      lineStart = lf != bytes.npos;
      bytes.remove_prefix(take);
    }
    at += got;
  }
  // The span ended without an LF. The added one keeps the next output off this line, and the
  // marker says that the LF is not in the file.
  if (!lineStart) Emit(writer, "\n\\ No newline at end of file\n");
}

void CloseHunk(HunkWriter& writer) {
  if (!writer.open) return;
  // The labels wait for the first hunk, so two files without a difference give no output at all.
  if (!writer.headed) {
    Emit(writer, "--- " + std::string(writer.beforeLabel) + "\n+++ " +
                     std::string(writer.afterLabel) + "\n");
    writer.headed = true;
  }
  Emit(writer, "@@ -" + Range(writer.hunkOld, writer.oldCount) + " +" +
                   Range(writer.hunkNew, writer.newCount) + " @@\n");
  for (const DiffSpan& span : writer.spans) WriteSpan(writer, span);
  writer.spans.clear();
  writer.open = false;
}

void AddToHunk(HunkWriter& writer, const DiffSpan& span) {
  if (span.lines == 0) return;
  if (span.kind != SpanKind::kAdd) writer.oldCount += span.lines;
  if (span.kind != SpanKind::kDelete) writer.newCount += span.lines;
  DiffSpan* last = writer.spans.empty() ? nullptr : &writer.spans.back();
  // Runs that touch in their file become one span, so an edit that arrives in many small runs
  // still takes a single entry.
  if (last && last->kind == span.kind &&
      last->offset + last->bytes == span.offset) {
    last->bytes += span.bytes;
    last->lines += span.lines;
  } else {
    writer.spans.push_back(span);
  }
}

// Places the kept lines that stand before an edit (`beforeEdit`) or at the
// end: in the open hunk when they are few enough to join it to the next,
// else its last context, and the next hunk's first.
void PlaceKept(HunkWriter& writer, bool beforeEdit) {
  DiffSpan keep = writer.keep;
  // Emptied before anything else, as zero lines is what makes TakeSpan set a new offset at the
  // next kept run.
  writer.keep.lines = 0;
  writer.keep.bytes = 0;
  // Six kept lines between two edits stay in one hunk, as the three behind the first and the three
  // before the second would touch. With seven, the hunk closes and a new one opens.
  if (writer.open && keep.lines <= 2 * kContext && beforeEdit) {
    AddToHunk(writer, keep);
  } else {
    if (writer.open) {
      const std::size_t lines = std::min(kContext, keep.lines);
      const std::size_t end = SkipLines(writer.before, keep.offset,
                                        keep.offset + keep.bytes, lines);
      AddToHunk(writer,
                {SpanKind::kKeep, keep.offset, end - keep.offset, lines});
      CloseHunk(writer);
    }
    if (beforeEdit) {
      const std::size_t lines = std::min(kContext, keep.lines);
      const std::size_t start = LastLinesStart(writer.before, keep.offset,
                                               keep.offset + keep.bytes, lines);
      writer.open = true;
      writer.hunkOld = writer.oldLine - lines;
      writer.hunkNew = writer.newLine - lines;
      writer.oldCount = 0;
      writer.newCount = 0;
      AddToHunk(writer, {SpanKind::kKeep, start,
                         keep.offset + keep.bytes - start, lines});
    }
  }
}

}  // namespace

std::size_t SkipLines(const DiffText& text, std::size_t offset, std::size_t end,
                      std::size_t count) {
  auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
  std::size_t at = offset;
  while (count > 0 && at < end) {
    const std::size_t got =
        text.readAt(at, piece.get(), std::min(kPiece, end - at));
    if (got == 0) return at;
    std::size_t i = 0;
    // `i` steps past the LF before `count` is tested again, so the result lies just behind the
    // last line skipped. A last line without an LF leaves `count` above zero, and `end` is
    // returned.
    for (; i < got && count > 0; ++i) {
      if (piece[i] == '\n') --count;
    }
    at += i;
  }
  return count > 0 ? end : at;
}

void TakeSpan(HunkWriter& writer, const DiffSpan& span) {
  if (span.lines == 0) return;
  if (span.kind == SpanKind::kKeep) {
    if (writer.keep.lines == 0) writer.keep.offset = span.offset;
    writer.keep.bytes += span.bytes;
    writer.keep.lines += span.lines;
    writer.oldLine += span.lines;
    writer.newLine += span.lines;
    return;
  }
  // Comes before the edit is counted below, because PlaceKept works out the new hunk's start from
  // oldLine and newLine. An edit right behind another one skips it and goes into the open hunk.
  if (writer.keep.lines != 0 || !writer.open) PlaceKept(writer, true);
  AddToHunk(writer, span);
  if (span.kind == SpanKind::kDelete) {
    writer.oldLine += span.lines;
  } else {
    writer.newLine += span.lines;
  }
}

void FinishHunks(HunkWriter& writer) {
  // With no edit to follow, an open hunk gets at most three more lines and is closed; kept lines
  // without an open hunk are dropped.
  PlaceKept(writer, false);
  CloseHunk(writer);
  if (!writer.pending.empty()) writer.out(writer.pending);
  writer.pending.clear();
}

}  // namespace tarvelo
