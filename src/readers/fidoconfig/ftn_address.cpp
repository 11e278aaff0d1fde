#include "readers/fidoconfig/ftn_address.h"

#include <climits>
#include <cstddef>

namespace tarvelo {
namespace {

// The marks of an address, in Husky's order: what ends a zone, a net, a
// node, the domain's mark, and what may end the whole address.
constexpr char kMarks[] = {'\0', ':', '/',  '.',  '@',
                           '\0', ' ', '\t', '\r', '\n'};
constexpr std::size_t kMarkCount = sizeof kMarks;
constexpr std::size_t kDomainMark = 4;

constexpr long kNoNumber = LONG_MAX;

// Husky's reading of the number at `at`: digits, or "-1"; kNoNumber on an
// overflow or a "-" without "1", `at` then left where it was.
long ReadNumber(std::string_view text, std::size_t& at) {
  auto c = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  std::size_t i = at;
  long value = 0;
  if (c(i) == '-') {
    if (c(i + 1) != '1') return kNoNumber;
    at = i + 2;
    return -1;
  }
  while (c(i) >= '0' && c(i) <= '9') {
    long digit = c(i) - '0';
    if (value > (LONG_MAX - digit) / 10) return kNoNumber;
    value = value * 10 + digit;
    ++i;
  }
  at = i;
  return value;
}

// The first mark after `from` that `c` is, or kMarkCount.
std::size_t MarkOf(char c, std::size_t from) {
  std::size_t mark = from;
  while (++mark < kMarkCount && c != kMarks[mark]) {
  }
  return mark;
}

}  // namespace

std::optional<FtnAddress> ParseFtnAddress(std::string_view text) {
  auto c = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  std::size_t at = 0;
  while (c(at) == ' ' || c(at) == '\t') ++at;
  FtnAddress address;
  bool hasZone = false, hasNet = false, hasNode = false;
  std::size_t start = at;
  long number = ReadNumber(text, at);
  if (number == kNoNumber) return std::nullopt;
  std::size_t mark = MarkOf(c(at), 0);
  bool haveNumber = at != start;
  if (haveNumber) {
    // A number right before ":", "/" or "." is the zone, net or node; one
    // alone, or before the domain, is the node.
    if (mark < kDomainMark) {
      --mark;
    } else if (mark < kMarkCount) {
      mark = 2;
    } else {
      return std::nullopt;
    }
  }
  while (mark < kDomainMark) {
    if (!haveNumber) {
      start = ++at;  // past the mark
      number = ReadNumber(text, at);
      if (number == kNoNumber || at == start) return std::nullopt;
    }
    haveNumber = false;
    switch (mark) {
      case 0:
        if (number < 1 || number > 32767) return std::nullopt;
        address.zone = static_cast<int>(number);
        hasZone = true;
        break;
      case 1:
        if (number < 1 || number > 32767) return std::nullopt;
        address.net = static_cast<int>(number);
        hasNet = true;
        break;
      case 2:
        if (number < -1 || number > 32767) return std::nullopt;
        address.node = static_cast<int>(number);
        hasNode = true;
        break;
      default:
        if (number < -1 || number > 32767) return std::nullopt;
        address.point = static_cast<int>(number);
        break;
    }
    // The next part's mark, or anything up to a mark that ends the address.
    if (c(at) != kMarks[++mark]) {
      mark = MarkOf(c(at), mark);
      if (mark < kDomainMark) return std::nullopt;
    }
  }
  if (!hasZone || !hasNet || !hasNode) return std::nullopt;
  return address;
}

std::string FtnAddressText(const FtnAddress& address) {
  auto word = [](int n) { return std::to_string(n & 0xFFFF); };
  std::string text =
      word(address.zone) + ":" + word(address.net) + "/" + word(address.node);
  if (address.point != 0) text += "." + word(address.point);
  return text;
}

}  // namespace tarvelo
