#include "readers/fidoconfig/config_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/byte_scan.h"

namespace tarvelo {
namespace {

constexpr char kLF = '\n';
constexpr char kCR = '\r';

// The end of the physical line that starts at `at`: its LF, or the text's
// end.
std::size_t PhysicalLineEnd(std::string_view text, std::size_t at) {
  const void* lf = std::memchr(text.data() + at, kLF, text.size() - at);
  return lf ? static_cast<const char*>(lf) - text.data() : text.size();
}

// Whether the physical line `line` (without its LF), as Husky keeps it (cut
// at its first NUL, its CRs dropped), ends in " \".
bool AsksForContinuation(std::string_view line) {
  const void* nul = std::memchr(line.data(), '\0', line.size());
  std::size_t end =
      nul ? static_cast<const char*>(nul) - line.data() : line.size();
  auto lastKept = [&line](std::size_t& at) {
    while (at > 0 && line[at - 1] == kCR) --at;
    return at > 0 ? line[--at] : '\0';
  };
  const char last = lastKept(end);
  const char beforeLast = lastKept(end);
  return last == '\\' && beforeLast == ' ';
}

// Appends `line` as Husky keeps it: up to its first NUL, without its CRs.
void AppendKept(std::string& out, std::string_view line) {
  for (char c : line) {
    if (c == '\0') break;
    if (c != kCR) out += c;
  }
}

}  // namespace

ConfigLine TakeConfigLine(std::string_view text, std::size_t pos,
                          std::string& scratch) {
  std::size_t end = PhysicalLineEnd(text, pos);
  std::string_view physical = text.substr(pos, end - pos);
  std::size_t next = end < text.size() ? end + 1 : text.size();
  // Most lines hold no CR but the one in front of their LF, and no NUL.
  std::string_view kept = physical;
  if (!kept.empty() && kept.back() == kCR) kept.remove_suffix(1);
  const char* last = kept.data() + kept.size();
  if (FindEitherByte(kept.data(), last, kCR, '\0') == last &&
      !(kept.size() >= 2 && last[-1] == '\\' && last[-2] == ' ')) {
    return {kept, next, false};
  }

  scratch.clear();
  for (;;) {
    AppendKept(scratch, physical);
    if (!AsksForContinuation(physical)) return {scratch, next, false};
    // The backslash goes, the blank in front of it stays.
    scratch.resize(scratch.size() - 1);
    if (next >= text.size()) return {scratch, text.size(), true};
    end = PhysicalLineEnd(text, next);
    physical = text.substr(next, end - next);
    next = end < text.size() ? end + 1 : text.size();
  }
}

std::size_t ConfigLineStartAtOrAfter(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t start = pos;
  if (start > 0 && text[start - 1] != kLF) {
    std::size_t end = PhysicalLineEnd(text, start);
    if (end >= text.size()) return text.size();
    start = end + 1;
  }
  // A physical line is a line of its own unless the one before it goes on.
  while (start > 0 && start < text.size()) {
    std::size_t lineEnd = start - 1;  // the LF of the line before
    const void* before = nullptr;
    if (lineEnd > 0) before = memrchr(text.data(), kLF, lineEnd);
    std::size_t lineStart =
        before ? static_cast<const char*>(before) - text.data() + 1 : 0;
    if (!AsksForContinuation(text.substr(lineStart, lineEnd - lineStart))) {
      return start;
    }
    std::size_t end = PhysicalLineEnd(text, start);
    if (end >= text.size()) return text.size();
    start = end + 1;
  }
  return std::min(start, text.size());
}

std::vector<std::size_t> ConfigLinePieces(std::string_view text,
                                          std::size_t from, std::size_t to,
                                          std::size_t count) {
  std::vector<std::size_t> starts{from};
  if (count == 0) count = 1;
  std::size_t step = (to - from) / count + 1;
  std::string_view span = text.substr(0, to);
  for (std::size_t i = 1; i < count; ++i) {
    std::size_t start = ConfigLineStartAtOrAfter(
        span, std::max(from + i * step, starts.back()));
    if (start > starts.back() && start < to) starts.push_back(start);
  }
  starts.push_back(to);
  return starts;
}

std::size_t CountConfigLineEnds(std::string_view text) {
  // A line at a time: the C library finds an LF many bytes at a time.
  std::size_t count = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    const void* found =
        std::memchr(at, kLF, static_cast<std::size_t>(end - at));
    if (!found) break;
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return count;
}

std::size_t ConfigLineNumber(std::string_view text, std::size_t offset) {
  return 1 + CountConfigLineEnds(text.substr(0, std::min(offset, text.size())));
}

std::string_view SkipConfigSpace(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsConfigSpace(line[at])) ++at;
  return line.substr(at);
}

std::string_view TrimConfigLine(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  line.remove_prefix(at);
  while (!line.empty() && IsConfigSpace(line.back())) line.remove_suffix(1);
  return line;
}

std::string_view StripConfigComment(std::string_view line, char commentChar) {
  if (line.empty() || line[0] == commentChar) return {};
  for (std::size_t at = line.find(commentChar, 1); at != std::string_view::npos;
       at = line.find(commentChar, at + 1)) {
    bool blankBefore = line[at - 1] == ' ' || line[at - 1] == '\t';
    bool endsWord = at + 1 == line.size() || IsConfigSpace(line[at + 1]);
    if (blankBefore && endsWord) {
      line = line.substr(0, at - 1);
      break;
    }
  }
  while (!line.empty() && IsConfigSpace(line.back())) line.remove_suffix(1);
  return line;
}

namespace {

// Whether `c` ends a word: a blank or a tab.
inline bool EndsWord(char c) { return c == ' ' || c == '\t'; }

// The first blank or tab in [at, end), or end. Words are found eight bytes
// at a time: the first byte of a word of eight that is at most a blank
// (most bytes are above it) is found exactly, since no borrow reaches the
// bytes below it; a control character other than a tab belongs to the word.
const char* FindWordEnd(const char* at, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = kOnes * 0x80;
  for (;;) {
    while (end - at >= 8) {
      std::uint64_t word;
      std::memcpy(&word, at, 8);
      std::uint64_t low = (word - kOnes * 0x21) & ~word & kHighs;
      if (low != 0) {
        at += __builtin_ctzll(low) / 8;
        break;
      }
      at += 8;
    }
    if (end - at < 8) {
      while (at<end&& static_cast<unsigned char>(*at)> ' ') ++at;
    }
    if (at >= end || EndsWord(*at)) return at;
    ++at;
  }
}

}  // namespace

std::string_view FirstConfigWord(std::string_view line) {
  const char* end = FindWordEnd(line.data(), line.data() + line.size());
  return line.substr(0, static_cast<std::size_t>(end - line.data()));
}

void SplitConfigWords(std::string_view line,
                      std::vector<std::string_view>& words) {
  words.clear();
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end) {
    if (EndsWord(*at)) {
      ++at;
      continue;
    }
    const char* word = at;
    at = FindWordEnd(at + 1, end);
    words.emplace_back(word, static_cast<std::size_t>(at - word));
  }
}

}  // namespace tarvelo
