#ifndef TARVELO_OUTPUT_DIFF_HUNKS_H_
#define TARVELO_OUTPUT_DIFF_HUNKS_H_

// The hunks of a unified diff, put together from runs of lines kept, taken
// out and put in, as the walk of the two files finds them, and written as
// soon as each is complete. A run is held as a stretch of its file, not as
// its text: a hunk that puts in a whole file of a million areas holds one.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/unified_diff.h"

namespace tarvelo {

enum class SpanKind { kKeep, kDelete, kAdd };

// `lines` lines at [offset, offset + bytes) of the old file (kept, taken
// out) or of the new one (put in).
struct DiffSpan {
  SpanKind kind;
  std::size_t offset;
  std::size_t bytes;
  std::size_t lines;
};

struct HunkWriter {
  const DiffText& before;
  const DiffText& after;
  std::string_view beforeLabel;
  std::string_view afterLabel;
  const std::function<void(std::string_view)>& out;

  bool headed = false;
  std::size_t oldLine = 0;  // lines of each file taken so far
  std::size_t newLine = 0;
  DiffSpan keep{SpanKind::kKeep, 0, 0, 0};  // kept lines not yet placed
  bool open = false;
  std::size_t hunkOld = 0;
  std::size_t hunkNew = 0;
  std::size_t oldCount = 0;
  std::size_t newCount = 0;
  std::vector<DiffSpan> spans = {};
  std::string pending = {};
};

// Takes the next run of lines of the walk: kept ones follow one another in
// both files, taken out ones in the old file, put in ones in the new one.
void TakeSpan(HunkWriter& writer, const DiffSpan& span);

// Writes the last hunk and whatever is pending.
void FinishHunks(HunkWriter& writer);

// Where the `count` lines of `text` that begin at `offset` end (at most at
// `end`).
std::size_t SkipLines(const DiffText& text, std::size_t offset, std::size_t end,
                      std::size_t count);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_DIFF_HUNKS_H_
