#ifndef TARVELO_MODEL_ASCII_CASE_H_
#define TARVELO_MODEL_ASCII_CASE_H_

// Case means the letters a to z alone. The sysop's files are read byte for
// byte, and where this program, the BBS and its fork pass over case (the
// keywords, style words, division keys, area names, the ".toml" of a path),
// they pass over it for these letters and no others: every byte above 127
// stays as it is. Every comparison that ignores case goes through here.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvelo {

inline char UpperCaseChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// A copy of `text` with a to z turned into A to Z.
inline std::string UpperCaseText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCaseChar(c);
  return upper;
}

// `word` (eight bytes of a text) with its letters a to z made A to Z, all
// eight at once.
inline std::uint64_t UpperCaseWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  std::uint64_t low7 = word & ~kHighs;
  std::uint64_t fromA = low7 + kOnes * (0x80 - 'a');      // high bit: >= 'a'
  std::uint64_t pastZ = low7 + kOnes * (0x80 - 'z' - 1);  // high bit: > 'z'
  std::uint64_t letters = fromA & ~pastZ & ~word & kHighs;
  return word ^ (letters >> 2);
}

// Whether `a` and `b` differ at most in the case of their letters a to z:
// eight bytes at a time, as the words of a million tosser lines are held to
// keywords and tags; the last ones of a text of eight bytes or more as the
// last eight.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto sameWord = [&](std::size_t at) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a.data() + at, 8);
    std::memcpy(&y, b.data() + at, 8);
    return UpperCaseWord(x) == UpperCaseWord(y);
  };
  std::size_t at = 0;
  for (; at + 8 <= a.size(); at += 8) {
    if (!sameWord(at)) return false;
  }
  if (at == a.size()) return true;
  if (a.size() >= 8) return sameWord(a.size() - 8);
  for (; at < a.size(); ++at) {
    if (UpperCaseChar(a[at]) != UpperCaseChar(b[at])) return false;
  }
  return true;
}

// Whether `text` ends in `end`, ignoring case as EqualIgnoringCase does.
inline bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

// A hash of `text`, taken eight bytes at a time, with `fold` applied to
// each eight bytes first; every bit is mixed into the low ones.
template <typename Fold>
inline std::uint64_t WordHash(std::string_view text, Fold fold) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t hash = text.size() * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ fold(word)) * kMultiplier;
    hash ^= hash >> 29;
  }
  // The last bytes, as many as are left, in place of a copy of unknown size:
  // in a text of eight bytes or more, the last eight moved down.
  if (const std::size_t left = text.size() - at; left != 0) {
    std::uint64_t word = 0;
    if (text.size() >= 8 && std::endian::native == std::endian::little) {
      std::memcpy(&word, text.data() + text.size() - 8, 8);
      word >>= 8 * (8 - left);
    } else {
      for (std::size_t i = 0; i < left; ++i) {
        word |= std::uint64_t{static_cast<unsigned char>(text[at + i])}
                << (8 * i);
      }
    }
    hash = (hash ^ fold(word)) * kMultiplier;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ull;
  hash ^= hash >> 33;
  return hash;
}

// A hash of `text` that is the same for texts that differ only in the case
// of their letters a to z: the hash of a tag, wherever tags are compared in
// any case (the tosser's lines against the area list, the new file against
// the one it replaces, a fidoconfig's areas against each other). Tags often
// differ in their last characters only, which the mixing reaches.
inline std::uint64_t TagHash(std::string_view text) {
  return WordHash(text, UpperCaseWord);
}

// A hash of `text` byte for byte, case included: of an area's texts, which
// the change report compares as written, a million areas each night, and
// only its low half (AreaTextPart): a lighter mixing than TagHash's.
inline std::uint64_t TextHash(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t hash = (text.size() + 1) * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
  }
  if (const std::size_t left = text.size() - at; left != 0) {
    // The last bytes in one word: the last eight moved down, or of a short
    // text its first and last four, which may overlap; most texts of an
    // area (a name, an access) are short.
    std::uint64_t word = 0;
    const char* last = text.data() + text.size();
    if (text.size() >= 8) {
      std::memcpy(&word, last - 8, 8);
      word >>= 8 * (8 - left);
    } else if (left >= 4) {
      std::uint32_t low;
      std::uint32_t high;
      std::memcpy(&low, text.data(), 4);
      std::memcpy(&high, last - 4, 4);
      word = low | (std::uint64_t{high} << 32);
    } else {
      word = std::uint64_t{static_cast<unsigned char>(text[0])} |
             std::uint64_t{static_cast<unsigned char>(text[left / 2])} << 8 |
             std::uint64_t{static_cast<unsigned char>(last[-1])} << 16;
    }
    hash = (hash ^ word) * kMultiplier;
  }
  return hash ^ (hash >> 29);
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_ASCII_CASE_H_
