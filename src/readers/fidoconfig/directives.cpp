/*
 * Sorts preprocessor lines by the words they begin with and cuts out their operands as views into
 * the text passed in, so that text must outlive the result. MayBeDirective is the coarse test and
 * DirectiveOf the exact one. The functions after them cut at fixed offsets, so each needs a line
 * that begins with its own directive's word.
 */
#include "readers/fidoconfig/directives.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"

namespace tarvelo {
namespace {

std::string_view TrimSpace(std::string_view text) {
  text = SkipConfigSpace(text);
  while (!text.empty() && IsConfigSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool BeginsWithWord(std::string_view text, std::string_view upperWord) {
  return text.size() >= upperWord.size() &&
         EqualIgnoringCase(text.substr(0, upperWord.size()), upperWord);
}

bool MayBeDirective(std::string_view text) {
  // Most lines are EchoArea lines: the first two letters tell them apart.
  if (text.size() < 2) return false;
  switch (UpperCaseChar(text[0])) {
    case 'I':
      // "IF" lets "IFDEF" and "IFNDEF" through as well, as "ELSE" below does "ELSEIF".
      return BeginsWithWord(text, "IF") || BeginsWithWord(text, "INCLUDE");
    case 'E':
      if (UpperCaseChar(text[1]) == 'L') {
        return BeginsWithWord(text, "ELSE") || BeginsWithWord(text, "ELIF");
      }
      return BeginsWithWord(text, "ENDIF");
    case 'S':
      return BeginsWithWord(text, "SET");
    case 'C':
      return BeginsWithWord(text, "COMMENTCHAR");
    default:
      return false;
  }
}

Directive DirectiveOf(std::string_view text) {
  // In Husky's order: "else" catches an "elseif" without a blank behind it.
  if (BeginsWithWord(text, "IF ")) return Directive::kIf;
  if (BeginsWithWord(text, "IFDEF ")) return Directive::kIfdef;
  if (BeginsWithWord(text, "IFNDEF ")) return Directive::kIfndef;
  if (BeginsWithWord(text, "ELSEIF ") || BeginsWithWord(text, "ELIF ")) {
    return Directive::kElseIf;
  }
  if (BeginsWithWord(text, "ELSE")) return Directive::kElse;
  if (BeginsWithWord(text, "ENDIF")) return Directive::kEndif;
  if (BeginsWithWord(text, "SET ")) return Directive::kSet;
  if (BeginsWithWord(text, "INCLUDE")) return Directive::kInclude;
  // The word has 11 letters, so the size must be tested before text[11] is read; a bare
  // "commentChar" ends up as kNone.
  if (BeginsWithWord(text, "COMMENTCHAR") && text.size() > 11 &&
      IsConfigSpace(text[11])) {
    return Directive::kCommentChar;
  }
  return Directive::kNone;
}

std::string_view ConditionText(Directive directive, std::string_view expanded) {
  // An elseif's condition is what follows its first blank.
  return directive == Directive::kIf ? expanded.substr(3)
                                     : expanded.substr(expanded.find(' '));
}

std::string_view DefinedName(std::string_view expanded) {
  // Six characters are "ifdef " with its blank but only the letters of "ifndef"; the trim takes
  // off the blank left over.
  return TrimSpace(expanded.substr(6));
}

std::string_view IncludedName(std::string_view expanded) {
  std::string_view name = expanded.substr(7);
  // With nothing but blanks left, find_first_not_of gives npos, which min turns into the whole
  // length: the name is then empty.
  name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
  while (!name.empty() && IsConfigSpace(name.back())) name.remove_suffix(1);
  return name;
}

std::optional<SetLine> ReadSetLine(std::string_view expanded) {
  std::size_t equals = expanded.find('=', 4);
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = SkipConfigSpace(expanded.substr(equals + 1));
  if (!value.empty() && value[0] == '"') {
    // A quote behind a backslash is passed over and the backslash stays: in "a\"b" c the later
    // quotes stand at 3 and 5, so `close` ends at 5 and the value is the four characters a\"b.
    // Without a closing quote the value is all the rest.
    std::size_t close = 1;
    while ((close = value.find('"', close)) != std::string_view::npos &&
           value[close - 1] == '\\') {
      ++close;
    }
    value =
        value.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                        : close - 1);
  }
  return SetLine{TrimSpace(expanded.substr(4, equals - 4)), value};
}

std::optional<char> CommentCharOf(std::string_view text) {
  constexpr std::string_view kCommentChars = "!#$%;";
  std::string_view character = SkipConfigSpace(text.substr(11));
  if (character.empty() ||
      kCommentChars.find(character[0]) == std::string_view::npos) {
    return std::nullopt;
  }
  return character[0];
}

}  // namespace tarvelo
