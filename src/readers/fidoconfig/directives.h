#ifndef TARVELO_READERS_FIDOCONFIG_DIRECTIVES_H_
#define TARVELO_READERS_FIDOCONFIG_DIRECTIVES_H_

// The preprocessor's own lines as Husky tells them from keyword lines, by
// the words they begin with (in any case, white space in front skipped and
// the comment cut): "if " (with a blank), "ifdef ", "ifndef ", "elseif ",
// "elif ", "else", "endif", "set ", "include" and "commentChar" with white
// space behind it.

#include <optional>
#include <string_view>

namespace tarvelo {

enum class Directive {
  kNone,  // a keyword line
  kIf,
  kIfdef,
  kIfndef,
  kElseIf,
  kElse,
  kEndif,
  kSet,
  kInclude,
  kCommentChar,
};

// Whether `text` begins with `upperWord` (in capitals), in any case.
bool BeginsWithWord(std::string_view text, std::string_view upperWord);

// Whether a line whose text (white space skipped) is `text` may be one of
// the preprocessor's lines, whatever its comment: a quick test that most
// lines fail at their first letters.
bool MayBeDirective(std::string_view text);

// Which of its lines `text` is (white space skipped, comment cut).
Directive DirectiveOf(std::string_view text);

// The condition of an if line (`expanded`, its variables expanded), or of
// an elseif or elif line.
std::string_view ConditionText(Directive directive, std::string_view expanded);

// The name an ifdef or ifndef line asks for, white space around it cut.
std::string_view DefinedName(std::string_view expanded);

// The file an include line names, white space around it cut.
std::string_view IncludedName(std::string_view expanded);

struct SetLine {
  std::string_view name;
  std::string_view value;
};

// The name and value of a set line ("set name = value"; a value that
// begins with a double quote ends at the next one without a backslash in
// front), or nothing when it has no "=".
std::optional<SetLine> ReadSetLine(std::string_view expanded);

// The comment character a commentChar line gives, or nothing when it gives
// none that Husky takes ("!", "#", "$", "%" or ";"): Husky says so and
// goes on.
std::optional<char> CommentCharOf(std::string_view text);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_DIRECTIVES_H_
