#ifndef TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_WORDS_H_
#define TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_WORDS_H_

// The words and values of a control file's lines as its readers take them
// (control_file_areas.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvelo {

// Blanks and tabs separate words; a CR is no part of a line's text.
inline bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
inline bool EndsWord(char c) { return IsWordBlank(c) || c == '\n'; }

// What a byte is to the words of a line: 1 a blank between words, 2 the end
// of the line, 0 a part of a word. A Ctrl-Z that ends the text is never
// read: the text is cut in front of it.
inline constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  kinds[' '] = kinds['\t'] = kinds['\r'] = 1;
  kinds['\n'] = 2;
  return kinds;
}();

inline std::uint8_t KindOf(char c) {
  return kByteKinds[static_cast<unsigned char>(c)];
}

// The word of [at, end) that starts at or after `at`.
inline std::string_view NextWord(const char* at, const char* end) {
  while (at < end && KindOf(*at) == 1) ++at;
  const char* start = at;
  while (at < end && KindOf(*at) == 0) ++at;
  return {start, static_cast<std::size_t>(at - start)};
}

// The value of a line [at, end) behind its keyword: from the first byte
// that is no blank on, to the line's end, without the CR before its LF.
inline std::string_view LineValue(const char* at, const char* end) {
  while (at < end && KindOf(*at) == 1) ++at;
  while (end > at && end[-1] == '\r') --end;
  return {at, static_cast<std::size_t>(end - at)};
}

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_WORDS_H_
