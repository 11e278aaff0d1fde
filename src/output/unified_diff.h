#ifndef TARVELO_OUTPUT_UNIFIED_DIFF_H_
#define TARVELO_OUTPUT_UNIFIED_DIFF_H_

// What a night changes in the file, shown as a unified diff of the old file
// and the new one (--diff), for a sysop who wants to see it before trusting
// the night. A board's file is large and a night changes little of it: the
// two files are read side by side, a piece at a time, and only where they
// differ are a few hundred lines of each given to the diff library
// (line_alignment.h), so that a file of a million areas costs a few
// megabytes. Where the lines of both stay unlike for longer than that, the
// diff shows them as taken out and put in, as it does with one file empty.

#include <cstddef>
#include <functional>
#include <string_view>

namespace tarvelo {

// The `size` bytes of a file that `readAt` reads from any offset (up to
// `room` bytes into `into`; fewer only at the end).
struct DiffText {
  std::size_t size = 0;
  std::function<std::size_t(std::size_t offset, char* into, std::size_t room)>
      readAt;
};

// A DiffText that views `bytes`.
DiffText DiffTextOf(std::string_view bytes);

// Writes the unified diff of `before` and `after` to `out`, a piece at a
// time, as "diff -u" writes it (three lines of context, "\ No newline at
// end of file" after a last line without its LF), under the lines
// "--- <beforeLabel>" and "+++ <afterLabel>"; nothing when they are alike.
void WriteUnifiedDiff(const DiffText& before, const DiffText& after,
                      std::string_view beforeLabel, std::string_view afterLabel,
                      const std::function<void(std::string_view)>& out);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_UNIFIED_DIFF_H_
