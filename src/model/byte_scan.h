#ifndef TARVELO_MODEL_BYTE_SCAN_H_
#define TARVELO_MODEL_BYTE_SCAN_H_

// Looking for one of two bytes, or a control character, in a text, many
// bytes at a time: the line ends of a large input, the characters that cut
// a value of the control file. Most texts hold none, and are passed over
// in a few steps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvelo {

// Whether any of the eight bytes of `word` is `byte`.
inline bool WordHasByte(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  std::uint64_t x = word ^ (kOnes * byte);
  return ((x - kOnes) & ~x & kHighs) != 0;
}

// The first byte in [from, end) that is `a` or `b`, or end: sixteen bytes
// at a time, the first of them found by its bit in the mask of the hits;
// without the processor's vectors eight bytes at a time, then one.
inline const char* FindEitherByte(const char* from, const char* end, char a,
                                  char b) {
  const char* at = from;
#if defined(__SSE2__)
  const __m128i as = _mm_set1_epi8(a);
  const __m128i bs = _mm_set1_epi8(b);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, as), _mm_cmpeq_epi8(bytes, bs))));
    if (hits != 0) return at + __builtin_ctz(hits);
  }
  if (at != end && end - from >= 16) {
    // The last sixteen bytes once more: those before `at` hold neither.
    const char* last = end - 16;
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(last));
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, as), _mm_cmpeq_epi8(bytes, bs))));
    return hits != 0 ? last + __builtin_ctz(hits) : end;
  }
#endif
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

// Whether `c` is a control character: a byte below 32 other than the tab,
// or 127.
constexpr bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 32 && byte != '\t') || byte == 127;
}

// The bytes that FindControlByte stops at: the control characters, and with
// `cutters` also ";" and "%", which cut a value of the control file.
constexpr std::array<bool, 256> StopBytes(bool cutters) {
  std::array<bool, 256> stops{};
  for (int byte = 0; byte < 256; ++byte) {
    stops[byte] = IsControlByte(static_cast<char>(byte));
  }
  if (cutters) stops[';'] = stops['%'] = true;
  return stops;
}
inline constexpr std::array<bool, 256> kControlStops = StopBytes(false);
inline constexpr std::array<bool, 256> kValueStops = StopBytes(true);

// Whether one of the sixteen bytes at `at` is one that FindControlByte
// stops at.
template <bool cutters>
inline bool HasStopByte16(const char* at) {
  typedef unsigned char Bytes16 __attribute__((vector_size(16)));
  const Bytes16 spaces = {32, 32, 32, 32, 32, 32, 32, 32,
                          32, 32, 32, 32, 32, 32, 32, 32};
  const Bytes16 tabs = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  const Bytes16 dels = {127, 127, 127, 127, 127, 127, 127, 127,
                        127, 127, 127, 127, 127, 127, 127, 127};
  const Bytes16 semicolons = {';', ';', ';', ';', ';', ';', ';', ';',
                              ';', ';', ';', ';', ';', ';', ';', ';'};
  const Bytes16 percents = {'%', '%', '%', '%', '%', '%', '%', '%',
                            '%', '%', '%', '%', '%', '%', '%', '%'};
  Bytes16 bytes;
  std::memcpy(&bytes, at, 16);
  auto hits = ((bytes < spaces) & (bytes != tabs)) | (bytes == dels);
  if (cutters) hits |= (bytes == semicolons) | (bytes == percents);
  std::uint64_t halves[2];
  std::memcpy(halves, &hits, 16);
  return (halves[0] | halves[1]) != 0;
}

// The first control character (IsControlByte) in [from, end), or with
// `cutters` the first of them, ";" and "%", or end: sixteen bytes at a
// time (the last sixteen once more for the rest of a longer text), a short
// text one byte at a time.
template <bool cutters = false>
inline const char* FindControlByte(const char* from, const char* end) {
  const char* at = from;
  if (end - at >= 16) {
    while (end - at >= 16 && !HasStopByte16<cutters>(at)) at += 16;
    if (at == end || (end - at < 16 && !HasStopByte16<cutters>(end - 16))) {
      return end;
    }
  }
  const std::array<bool, 256>& stops = cutters ? kValueStops : kControlStops;
  while (at < end && !stops[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

// Calls `hit(at)` for every `at` in [0, size) where `text` holds `byte`, in
// order: sixteen bytes compared at a time, and the hits of sixty-four in one
// mask, for the many lines of a large file.
template <typename Hit>
inline void ForEachByte(const char* text, std::size_t size, char byte,
                        Hit&& hit) {
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(byte);
  auto hitsOf16 = [&](std::size_t from) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
    return static_cast<std::uint64_t>(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))));
  };
  for (; at + 64 <= size; at += 64) {
    std::uint64_t hits = hitsOf16(at) | hitsOf16(at + 16) << 16 |
                         hitsOf16(at + 32) << 32 | hitsOf16(at + 48) << 48;
    while (hits != 0) {
      hit(at + static_cast<std::size_t>(__builtin_ctzll(hits)));
      hits &= hits - 1;
    }
  }
  for (; at + 16 <= size; at += 16) {
    std::uint64_t hits = hitsOf16(at);
    while (hits != 0) {
      hit(at + static_cast<std::size_t>(__builtin_ctzll(hits)));
      hits &= hits - 1;
    }
  }
#endif
  for (; at < size; ++at) {
    if (text[at] == byte) hit(at);
  }
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_BYTE_SCAN_H_
