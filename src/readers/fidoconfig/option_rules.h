#ifndef TARVELO_READERS_FIDOCONFIG_OPTION_RULES_H_
#define TARVELO_READERS_FIDOCONFIG_OPTION_RULES_H_

// Husky's area options by name, as its parseAreaOption knows them: what
// each one takes behind it and on which areas. Names compare in any case.

#include <cstdint>
#include <string_view>

namespace tarvelo {

// What an option of Husky's is, as far as reading it goes.
enum class OptionKind : std::uint8_t {
  kFlag,        // no value
  kEchoFlag,    // no value; echo areas only
  kFileFlag,    // file areas only
  kNumber,      // a number (strtol)
  kEchoNumber,  // the same, echo areas only
  kDigits,      // digits only, then a number
  kEchoDigits,  // the same, echo areas only
  kDupeCheck,   // off, move or del
  kScan,        // never, manual or listed; echo areas only
  kSeenBys,     // "sbadd(...)" and its kin, one word; echo areas only
  kSpecial,     // b, pass, a, g, d, r, w: each read by a rule of its own
};

struct OptionRule {
  std::string_view name;  // in small letters, as Husky compares them
  OptionKind kind;
};

// The rule of the option `option` (behind its "-"), or nullptr for one
// Husky does not know.
const OptionRule* RuleOf(std::string_view option);

// Whether `text` is a whole number as the C library's strtol reads one
// with base 0 (decimal, "0x" hexadecimal, "0" octal, a sign in front).
bool IsWholeCNumber(std::string_view text);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_OPTION_RULES_H_
