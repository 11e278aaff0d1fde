/*
 * Maps an area option's name to the rule by which its value is read, and tells whether a text is
 * one whole C number. RuleOf does a binary search in a sorted copy of kOptionRules, without regard
 * to case, and tries the seen-by prefixes where no exact name fits. The copy is built at the first
 * look-up and not changed afterwards, so the pointers handed out stay good until the program ends.
 * IsWholeCNumber shares no state with the look-up.
 */
#include "readers/fidoconfig/option_rules.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"

namespace tarvelo {
namespace {

// Entries may stand in any order, since SortedRules sorts a copy. Names must be in small letters,
// because SortsBefore lowers the searched option alone, and must not repeat: std::sort keeps no
// order among equal names, so either entry could win.
constexpr OptionRule kOptionRules[] = {
    {"b", OptionKind::kSpecial},
    {"pass", OptionKind::kSpecial},
    {"p", OptionKind::kNumber},
    {"$m", OptionKind::kEchoNumber},
    {"a", OptionKind::kSpecial},
    {"lr", OptionKind::kDigits},
    {"lw", OptionKind::kDigits},
    {"tooold", OptionKind::kEchoDigits},
    {"toonew", OptionKind::kEchoDigits},
    {"tinysb", OptionKind::kEchoFlag},
    {"notinysb", OptionKind::kEchoFlag},
    {"killsb", OptionKind::kEchoFlag},
    {"nokillsb", OptionKind::kEchoFlag},
    {"keepunread", OptionKind::kEchoFlag},
    {"nokeepunread", OptionKind::kEchoFlag},
    {"killread", OptionKind::kEchoFlag},
    {"nokillread", OptionKind::kEchoFlag},
    {"h", OptionKind::kFlag},
    {"hide", OptionKind::kFlag},
    {"nohide", OptionKind::kFlag},
    {"k", OptionKind::kFlag},
    {"kill", OptionKind::kFlag},
    {"nokill", OptionKind::kFlag},
    {"manual", OptionKind::kFlag},
    {"nomanual", OptionKind::kFlag},
    {"nopause", OptionKind::kFlag},
    {"pause", OptionKind::kFlag},
    {"nolink", OptionKind::kFlag},
    {"link", OptionKind::kFlag},
    {"mandatory", OptionKind::kFlag},
    {"nomandatory", OptionKind::kFlag},
    {"debug", OptionKind::kFlag},
    {"nodebug", OptionKind::kFlag},
    {"dosfile", OptionKind::kEchoFlag},
    {"nodosfile", OptionKind::kEchoFlag},
    {"paused", OptionKind::kFlag},
    {"noautoareapause", OptionKind::kFlag},
    {"autoareapause", OptionKind::kFlag},
    {"nopack", OptionKind::kFlag},
    {"pack", OptionKind::kFlag},
    {"ccoff", OptionKind::kEchoFlag},
    {"noccoff", OptionKind::kEchoFlag},
    {"ccon", OptionKind::kEchoFlag},
    {"keepsb", OptionKind::kEchoFlag},
    {"nokeepsb", OptionKind::kEchoFlag},
    {"sendorig", OptionKind::kFileFlag},
    {"nosendorig", OptionKind::kFileFlag},
    {"crc", OptionKind::kFileFlag},
    {"nocrc", OptionKind::kFileFlag},
    {"replace", OptionKind::kFileFlag},
    {"noreplace", OptionKind::kFileFlag},
    {"rename", OptionKind::kFileFlag},
    {"norename", OptionKind::kFileFlag},
    {"sbkeepall", OptionKind::kEchoFlag},
    {"nosbkeepall", OptionKind::kEchoFlag},
    {"diz", OptionKind::kFileFlag},
    {"nodiz", OptionKind::kFileFlag},
    {"dupecheck", OptionKind::kDupeCheck},
    {"dupehistory", OptionKind::kNumber},
    {"scan", OptionKind::kScan},
    {"g", OptionKind::kSpecial},
    {"$", OptionKind::kFlag},
    {"0", OptionKind::kFlag},
    {"d", OptionKind::kSpecial},
    {"r", OptionKind::kSpecial},
    {"w", OptionKind::kSpecial},
};

// The seen-by options take their addresses in the same word.
constexpr std::string_view kSeenByOptions[] = {"sbadd(", "sbign(", "sbstrip(",
                                               "sbkeep("};

char LowerCaseChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Whether `name` (in small letters) sorts before `option` in small letters.
bool SortsBefore(std::string_view name, std::string_view option) {
  std::size_t n = std::min(name.size(), option.size());
  for (std::size_t i = 0; i < n; ++i) {
    char o = LowerCaseChar(option[i]);
    if (name[i] != o) return name[i] < o;
  }
  // A name that is the start of the other sorts first, so "$" comes before "$m". This must agree
  // with the string_view order in SortedRules, or the binary search would miss names.
  return name.size() < option.size();
}

// The rules by name, for a look-up on every option of every area line.
const std::vector<OptionRule>& SortedRules() {
  // A local static is filled once, even when several threads ask for it first at the same time.
  static const std::vector<OptionRule> sorted = [] {
    std::vector<OptionRule> rules(std::begin(kOptionRules),
                                  std::end(kOptionRules));
    std::sort(rules.begin(), rules.end(),
              [](const OptionRule& a, const OptionRule& b) {
                return a.name < b.name;
              });
    return rules;
  }();
  return sorted;
}

}  // namespace

const OptionRule* RuleOf(std::string_view option) {
  const std::vector<OptionRule>& rules = SortedRules();
  auto found =
      std::lower_bound(rules.begin(), rules.end(), option,
                       [](const OptionRule& rule, std::string_view wanted) {
                         return SortsBefore(rule.name, wanted);
                       });
  // The first name not before the option need not equal it: "Kil" lands on "kill" and is turned
  // down here, while "KillSB" lands on "killsb" and is taken.
  if (found != rules.end() && EqualIgnoringCase(found->name, option)) {
    return &*found;
  }
  for (std::string_view prefix : kSeenByOptions) {
    // The addresses are part of the word, so its start alone is compared: "SBAdd(2:240/5)" fits
    // "sbadd(" in its first six characters.
    if (option.size() >= prefix.size() &&
        EqualIgnoringCase(option.substr(0, prefix.size()), prefix)) {
      // One rule serves all four prefixes, so its name does not tell which was written; a caller
      // has to look at the option itself.
      static constexpr OptionRule kSeenBy{"sb", OptionKind::kSeenBys};
      return &kSeenBy;
    }
  }
  return nullptr;
}

// Follows strtol's steps without computing the value, so a number too large for a long passes as
// well. Blanks in front are skipped; a blank behind the digits makes the text fail.
bool IsWholeCNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsConfigSpace(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
           (c >= 'A' && c <= 'F');
  };
  // Past the end this gives '\0', which is no digit of any base, so the look-ahead below needs no
  // bounds checks.
  auto at0 = [&text](std::size_t i) {
    return i < text.size() ? text[i] : '\0';
  };
  std::size_t digits = at;
  // The "0x" counts only with a hexadecimal digit behind it. "0x1F" is read to its end at 4; a
  // bare "0x" falls to the octal branch, stops at the x and fails.
  if (at0(at) == '0' && (at0(at + 1) == 'x' || at0(at + 1) == 'X') &&
      isHex(at0(at + 2))) {
    digits = at + 2;
    while (digits < text.size() && isHex(text[digits])) ++digits;
  } else if (at0(at) == '0') {
    // A leading 0 makes the number octal: "08" stops at its 8.
    digits = at + 1;
    while (at0(digits) >= '0' && at0(digits) <= '7') ++digits;
  } else {
    while (at0(digits) >= '0' && at0(digits) <= '9') ++digits;
  }
  // The first test turns down a text without digits, such as "" or "+"; the second one with
  // something left over, such as "12a", where digits stops at 2 of 3.
  return digits > at && digits == text.size();
}

}  // namespace tarvelo
