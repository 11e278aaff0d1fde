#include "output/unified_diff.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "output/diff_hunks.h"
#include "output/line_alignment.h"

namespace tarvelo {
namespace {

// The files are compared this much at a time at most, and at first this
// much.
constexpr std::size_t kBlock = std::size_t{1} << 20;
constexpr std::size_t kFirstPiece = std::size_t{1} << 12;
// Where they differ, each is given to the diff library a few lines at a
// time, enough for an area or two renumbered, added or gone; where that
// finds no lines alike again, four times as many, up to this many lines,
// little enough that the library's work stays small.
constexpr std::size_t kFirstWindowLines = 32;
constexpr std::size_t kWindowLines = 512;
// The bytes read for each line a window is to hold, about what a line of a
// control file takes; a window of longer lines holds fewer of them.
constexpr std::size_t kLineBytes = 64;
// Kept lines in a row after which the files are walked side by side again:
// more than a hunk's context joins.
constexpr std::size_t kRejoinLines = 7;

// What the bytes alike from two places hold: how many, and the lines that
// end among them.
struct AlikeRun {
  std::size_t bytes = 0;
  std::size_t lines = 0;
  std::size_t linesBytes = 0;  // the bytes of those lines
};

// The two files' bytes from two places, compared a piece at a time: small
// at first, as the next difference is often near, then larger.
struct Comparison {
  std::vector<char> a = std::vector<char>(kBlock);
  std::vector<char> b = std::vector<char>(kBlock);
};

AlikeRun AlikeFrom(const DiffText& before, std::size_t o, const DiffText& after,
                   std::size_t n, Comparison& buffers) {
  AlikeRun run;
  char* a = buffers.a.data();
  char* b = buffers.b.data();
  for (std::size_t piece = kFirstPiece;; piece = std::min(kBlock, piece * 4)) {
    const std::size_t want =
        std::min({piece, before.size - std::min(before.size, o + run.bytes),
                  after.size - std::min(after.size, n + run.bytes)});
    if (want == 0) return run;
    const std::size_t gotA = before.readAt(o + run.bytes, a, want);
    const std::size_t gotB = after.readAt(n + run.bytes, b, want);
    const std::size_t got = std::min(gotA, gotB);
    std::size_t alike = got;
    if (std::memcmp(a, b, got) != 0) {
      alike = 0;
      while (a[alike] == b[alike]) ++alike;
    }
    for (const char* at = a; at < a + alike;) {
      const void* lf =
          std::memchr(at, '\n', static_cast<std::size_t>(a + alike - at));
      if (!lf) break;
      ++run.lines;
      at = static_cast<const char*>(lf) + 1;
      run.linesBytes = run.bytes + static_cast<std::size_t>(at - a);
    }
    run.bytes += alike;
    if (alike < want || got < want) return run;
  }
}

// The next lines of a file from `offset`: as many as a window takes, each
// a whole line (the last may end at the file's end without its LF).
struct Window {
  std::string bytes;
  std::vector<std::string_view> lines;
  bool reachesEnd = false;
};

// Reads the window into `window`, whose lines view its own bytes (so it is
// filled in place, never moved).
void ReadWindow(const DiffText& text, std::size_t offset, std::size_t lines,
                Window& window) {
  window.lines.clear();
  std::size_t room = kLineBytes * lines;
  for (;;) {
    const std::size_t want = std::min(room, text.size - offset);
    window.bytes.resize(want);
    const std::size_t got = text.readAt(offset, window.bytes.data(), want);
    window.bytes.resize(got);
    window.reachesEnd = offset + got >= text.size || got < want;
    std::size_t end = window.bytes.rfind('\n');
    end = end == std::string::npos ? 0 : end + 1;
    if (window.reachesEnd) end = got;
    // A line longer than the window: the window grows to hold it.
    if (end == 0 && !window.reachesEnd) {
      room *= 2;
      continue;
    }
    window.bytes.resize(end);
    break;
  }
  std::string_view rest = window.bytes;
  while (!rest.empty() && window.lines.size() < lines) {
    std::size_t lf = rest.find('\n');
    std::size_t take = lf == rest.npos ? rest.size() : lf + 1;
    window.lines.push_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  if (!rest.empty()) window.reachesEnd = false;
}

// How many of `edits` are taken before the files are walked side by side
// again: up to the first long run of kept lines, else (`last`: the windows
// grow no more) up to the last kept line, else all of them; 0 where a
// larger window is to be looked at.
std::size_t EditsTaken(const std::vector<LineEdit>& edits, bool bothEnd,
                       bool last) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    kept = edits[i] == LineEdit::kKeep ? kept + 1 : 0;
    if (kept == kRejoinLines && i + 1 > kept) return i + 1 - kept;
  }
  if (bothEnd) return edits.size();
  if (!last) return 0;
  for (std::size_t i = edits.size(); i > 0; --i) {
    if (edits[i - 1] == LineEdit::kKeep) return i;
  }
  return edits.size();
}

}  // namespace

DiffText DiffTextOf(std::string_view bytes) {
  return {
      bytes.size(), [bytes](std::size_t offset, char* into, std::size_t room) {
        std::size_t count =
            offset < bytes.size() ? std::min(room, bytes.size() - offset) : 0;
        if (count != 0) std::memcpy(into, bytes.data() + offset, count);
        return count;
      }};
}

void WriteUnifiedDiff(const DiffText& before, const DiffText& after,
                      std::string_view beforeLabel, std::string_view afterLabel,
                      const std::function<void(std::string_view)>& out) {
  HunkWriter writer{.before = before,
                    .after = after,
                    .beforeLabel = beforeLabel,
                    .afterLabel = afterLabel,
                    .out = out};
  Comparison buffers;
  std::size_t o = 0;
  std::size_t n = 0;
  while (o < before.size || n < after.size) {
    const AlikeRun alike = AlikeFrom(before, o, after, n, buffers);
    if (o + alike.bytes == before.size && n + alike.bytes == after.size) {
      // Alike to the end: the last line too, with or without its LF.
      const std::size_t lines =
          alike.lines + (alike.bytes > alike.linesBytes ? 1 : 0);
      TakeSpan(writer, {SpanKind::kKeep, o, alike.bytes, lines});
      break;
    }
    TakeSpan(writer, {SpanKind::kKeep, o, alike.linesBytes, alike.lines});
    o += alike.linesBytes;
    n += alike.linesBytes;

    Window a;
    Window b;
    std::vector<LineEdit> edits;
    std::size_t taken = 0;
    for (std::size_t lines = kFirstWindowLines; taken == 0; lines *= 4) {
      ReadWindow(before, o, lines, a);
      ReadWindow(after, n, lines, b);
      if (a.lines.empty() || b.lines.empty()) {
        edits.assign(a.lines.size(), LineEdit::kDelete);
        edits.insert(edits.end(), b.lines.size(), LineEdit::kAdd);
      } else {
        edits = AlignLines(a.lines, b.lines);
      }
      // A file that got shorter than it was: nothing more to read.
      if (edits.empty()) break;
      taken = EditsTaken(edits, a.reachesEnd && b.reachesEnd,
                         lines >= kWindowLines);
    }
    if (taken == 0) break;
    std::size_t i = 0;
    std::size_t k = 0;
    for (std::size_t e = 0; e < taken; ++e) {
      switch (edits[e]) {
        case LineEdit::kKeep:
          TakeSpan(writer, {SpanKind::kKeep, o, a.lines[i].size(), 1});
          o += a.lines[i++].size();
          n += b.lines[k++].size();
          break;
        case LineEdit::kDelete:
          TakeSpan(writer, {SpanKind::kDelete, o, a.lines[i].size(), 1});
          o += a.lines[i++].size();
          break;
        case LineEdit::kAdd:
          TakeSpan(writer, {SpanKind::kAdd, n, b.lines[k].size(), 1});
          n += b.lines[k++].size();
          break;
      }
    }
  }
  FinishHunks(writer);
}

}  // namespace tarvelo
