#ifndef TARVELO_MODEL_BYTE_SCAN_H_
#define TARVELO_MODEL_BYTE_SCAN_H_

// Looking for one of two bytes in a text, eight bytes at a time: the line
// ends of a large input, the characters that cut a value of the control
// file. Most texts hold neither, and are passed over in a few steps.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvelo {

// Whether any of the eight bytes of `word` is `byte`.
inline bool WordHasByte(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  std::uint64_t x = word ^ (kOnes * byte);
  return ((x - kOnes) & ~x & kHighs) != 0;
}

// The first byte in [from, end) that is `a` or `b`, or end.
inline const char* FindEitherByte(const char* from, const char* end, char a,
                                  char b) {
  const char* at = from;
  while (end - at >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    if (WordHasByte(word, static_cast<unsigned char>(a)) ||
        WordHasByte(word, static_cast<unsigned char>(b))) {
      break;
    }
    at += 8;
  }
  while (at < end && *at != a && *at != b) ++at;
  return at;
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_BYTE_SCAN_H_
