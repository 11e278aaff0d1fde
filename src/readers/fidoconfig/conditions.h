#ifndef TARVELO_READERS_FIDOCONFIG_CONDITIONS_H_
#define TARVELO_READERS_FIDOCONFIG_CONDITIONS_H_

// The conditions of a fidoconfig's if and elseif lines, and the nesting of
// if, ifdef, ifndef, elseif (elif), else and endif. An if that a file opens
// may be closed by the file that included it, as in Husky, and one left
// open at the end is no fault.

#include <optional>
#include <string_view>
#include <vector>

namespace tarvelo {

// A condition's truth, and the sign it compares with.
struct ConditionTruth {
  bool holds;
  std::string_view sign;  // "==", "!=", "=~" or "!~"
};

// The truth of `expression` (the text behind "if " or "elseif "): an
// optional "not " in front, then two texts around the first "==", "!=",
// "=~" or "!~" outside double quotes (a backslash in front of a quote or
// backslash takes it as it is), blanks around them dropped and quotes
// kept. "==" and "!=" compare in any case. "=~" is true where the left
// text does NOT match the right one as a pattern (pattern.h, in any case),
// and "!~" where it does: the opposite of what Husky's documentation says,
// but what its code (boolexpr in fidoconf's cfg.c) has always done, and so
// what hpt reads. Nothing when the expression holds no such sign, which
// Husky refuses.
std::optional<ConditionTruth> EvaluateCondition(std::string_view expression);

// The if levels open at a place of the files.
struct ConditionStack {
  struct Level {
    bool state;    // its branch is read
    bool wasTrue;  // one of its branches was read
    bool inElse;   // its else line is behind
  };
  std::vector<Level> levels;
};

// Whether the lines at this place are read: every open level's branch is.
bool ConditionHolds(const ConditionStack& stack);

// Whether the lines around the innermost open level are read: every level
// but that one holds. Its branches' conditions matter only then.
bool OuterConditionHolds(const ConditionStack& stack);

// An if, ifdef or ifndef line whose condition is `state`.
void OpenCondition(ConditionStack& stack, bool state);

// Whether an elseif or else line stands where Husky takes it: an if is
// open and its else line is not behind yet.
bool ElseMayFollow(const ConditionStack& stack);

// Whether an elseif line's own condition decides its branch: no branch of
// its level was read yet (Husky does not even look at it otherwise).
bool ElseIfDecides(const ConditionStack& stack);

// An elseif line where ElseMayFollow, whose condition is `state` (of no
// account unless ElseIfDecides).
void TakeElseIf(ConditionStack& stack, bool state);

// An else line where ElseMayFollow.
void TakeElse(ConditionStack& stack);

// An endif line; false when no if is open (Husky refuses it).
bool CloseCondition(ConditionStack& stack);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_CONDITIONS_H_
