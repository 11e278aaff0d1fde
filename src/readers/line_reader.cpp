#include "readers/line_reader.h"

#include <algorithm>

#include "model/run_state.h"

namespace tarvelo {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kCtrlZ = '\x1a';
constexpr std::size_t kChunk = 1 << 16;

// Makes at least one byte available; false at the end of the source.
bool Refill(LineSource& in) {
  if (in.pos < in.end) return true;
  if (in.drained || !in.fill) {
    in.drained = true;
    return false;
  }
  if (in.buffer.size() < kChunk) in.buffer.resize(kChunk);
  std::size_t got = in.fill(in.buffer.data(), in.buffer.size());
  in.pos = 0;
  in.end = got;
  if (got == 0) in.drained = true;
  return got > 0;
}

bool IsLineStop(char c) { return c == kCR || c == kLF || c == kCtrlZ; }

// Skips what is left of the line, its line end included. A Ctrl-Z is left
// in place so that the input ends there.
void SkipRestOfLine(LineSource& in) {
  while (Refill(in)) {
    char c = in.buffer[in.pos];
    if (c == kCtrlZ) return;
    ++in.pos;
    if (c == kLF) return;
    if (c == kCR) {
      if (Refill(in) && in.buffer[in.pos] == kLF) ++in.pos;
      return;
    }
  }
}

}  // namespace

LineSource LineSourceFromFill(
    std::function<std::size_t(char*, std::size_t)> fill) {
  LineSource in;
  in.fill = std::move(fill);
  return in;
}

LineSource LineSourceFromText(std::string_view text) {
  LineSource in;
  in.buffer.assign(text.begin(), text.end());
  in.end = in.buffer.size();
  return in;
}

bool AtEndOfInput(LineSource& in) {
  return !Refill(in) || in.buffer[in.pos] == kCtrlZ;
}

void ReadInputLine(LineSource& in, std::string& lineBuffer) {
  lineBuffer.clear();
  while (Refill(in)) {
    const char* from = in.buffer.data() + in.pos;
    std::size_t room = kLineMax - lineBuffer.size();
    const char* limit = from + std::min(room, in.end - in.pos);
    const char* stop = std::find_if(from, limit, IsLineStop);
    lineBuffer.append(from, stop);
    in.pos += static_cast<std::size_t>(stop - from);
    if (stop < limit || lineBuffer.size() == kLineMax) break;
  }
  SkipRestOfLine(in);
}

}  // namespace tarvelo
