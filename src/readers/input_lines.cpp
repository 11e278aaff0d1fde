/*
 * Walks a text in memory line by line, taking CR, LF or CR LF as one line end. TakeInputLine
 * carries the position from call to call, and InputLineNumber counts by the same walk. LinePieces
 * moves evenly spaced cuts to line starts through LineStartAtOrAfter. Only TextBeforeCtrlZ looks
 * for Ctrl-Z, so it has to run first.
 */
#include "readers/input_lines.h"

#include <cstdint>
#include <cstring>

#include "model/byte_scan.h"
#include "model/run_state.h"

namespace tarvelo {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

// The first CR or LF in [from, end), or end.
const char* FindLineEnd(const char* from, const char* end) {
  return FindEitherByte(from, end, kCR, kLF);
}

}  // namespace

std::string_view TextBeforeCtrlZ(std::string_view text) {
  // An empty view may hold a null pointer, which memchr must not get.
  if (text.empty()) return text;
  const void* ctrlZ = std::memchr(text.data(), '\x1a', text.size());
  if (!ctrlZ) return text;
  return text.substr(0, static_cast<const char*>(ctrlZ) - text.data());
}

std::size_t LineStartAtOrAfter(std::string_view text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return std::min(pos, text.size());
  char before = text[pos - 1];
  if (before == kLF) return pos;
  // Between a CR and its LF no line starts: in "a\r\nb", 2 gives 3.
  if (before == kCR) return text[pos] == kLF ? pos + 1 : pos;
  const char* end = FindLineEnd(text.data() + pos, text.data() + text.size());
  std::size_t at = static_cast<std::size_t>(end - text.data());
  if (at >= text.size()) return text.size();
  if (text[at] == kCR && at + 1 < text.size() && text[at + 1] == kLF) ++at;
  return at + 1;
}

std::string_view TakeInputLine(std::string_view text, std::size_t& pos) {
  const char* start = text.data() + pos;
  const char* end = FindLineEnd(start, text.data() + text.size());
  std::size_t length = static_cast<std::size_t>(end - start);
  std::size_t next = pos + length;
  if (next < text.size()) {
    ++next;
    if (*end == kCR && next < text.size() && text[next] == kLF) ++next;
  }
  pos = next;
  // The cut comes after `pos` has moved, so an overlong line's rest is skipped, not returned as
  // another line.
  return std::string_view(start, std::min(length, kLineMax));
}

std::size_t InputLineNumber(std::string_view text, std::size_t offset) {
  std::size_t number = 1;
  // `offset` must be a line start; one inside a line counts that line too and gives the next
  // number.
  for (std::size_t pos = 0; pos < offset && pos < text.size(); ++number) {
    TakeInputLine(text, pos);
  }
  return number;
}

std::vector<std::size_t> LinePieces(std::string_view text, std::size_t count) {
  std::vector<std::size_t> starts;
  if (count == 0) count = 1;
  // Rounded up: 10 characters in 3 pieces give step 4, with cuts sought from 4 and 8.
  std::size_t step = text.size() / count + 1;
  std::size_t previous = 0;
  starts.push_back(0);
  for (std::size_t i = 1; i < count; ++i) {
    std::size_t start = LineStartAtOrAfter(text, std::max(i * step, previous));
    // A line longer than a step draws several cuts to one start; only the first is kept.
    if (start > previous && start < text.size()) {
      starts.push_back(start);
      previous = start;
    }
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace tarvelo
