/*
 * Works out the truth of an if or elseif expression and keeps a stack with one level per open if,
 * which decides whether lines are read. OpenCondition pushes a level, TakeElseIf and TakeElse
 * change the innermost one, CloseCondition pops it. ElseIfDecides, TakeElseIf and TakeElse use the
 * innermost level without testing that there is one, so ElseMayFollow must have held first.
 */
#include "readers/fidoconfig/conditions.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/pattern.h"

namespace tarvelo {

std::optional<ConditionTruth> EvaluateCondition(std::string_view expression) {
  std::string_view text = SkipConfigSpace(expression);
  bool result = true;
  if (text.size() >= 4 && EqualIgnoringCase(text.substr(0, 4), "not ")) {
    result = false;
    text = SkipConfigSpace(text.substr(4));
  }
  std::size_t sign = 0;
  bool quoted = false;
  for (; sign < text.size(); ++sign) {
    char c = text[sign];
    // The NUL stands in behind the last character, so a final '=' or '!' is no sign, and text[sign
    // + 1] exists once one is found.
    char next = sign + 1 < text.size() ? text[sign + 1] : '\0';
    if (c == '\\' && (next == '\\' || next == '"')) {
      ++sign;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '=' || c == '!') &&
               (next == '=' || next == '~')) {
      break;
    }
  }
  if (sign >= text.size()) return std::nullopt;
  if (text[sign] == '!') result = !result;
  const bool pattern = text[sign + 1] == '~';
  std::string_view left = text.substr(0, sign);
  while (!left.empty() && IsConfigSpace(left.back())) left.remove_suffix(1);
  std::string_view right = SkipConfigSpace(text.substr(sign + 2));
  while (!right.empty() && IsConfigSpace(right.back())) right.remove_suffix(1);
  // Husky turns the result round where the texts differ, and where the
  // pattern matches.
  const bool holds = pattern ? !MatchesConfigPattern(left, right, true)
                             : EqualIgnoringCase(left, right);
  // For "not a != b", the "not" makes result false and the '!' makes it true again; the texts
  // differ, so the condition is false.
  return ConditionTruth{holds ? result : !result, text.substr(sign, 2)};
}

bool ConditionHolds(const ConditionStack& stack) {
  return std::all_of(
      stack.levels.begin(), stack.levels.end(),
      [](const ConditionStack::Level& level) { return level.state; });
}

bool OuterConditionHolds(const ConditionStack& stack) {
  // end() - 1 needs at least one level; with none open, nothing shuts the lines out.
  return stack.levels.empty() ||
         std::all_of(
             stack.levels.begin(), stack.levels.end() - 1,
             [](const ConditionStack::Level& level) { return level.state; });
}

void OpenCondition(ConditionStack& stack, bool state) {
  stack.levels.push_back({state, state, false});
}

bool ElseMayFollow(const ConditionStack& stack) {
  return !stack.levels.empty() && !stack.levels.back().inElse;
}

bool ElseIfDecides(const ConditionStack& stack) {
  return !stack.levels.back().wasTrue;
}

void TakeElseIf(ConditionStack& stack, bool state) {
  ConditionStack::Level& level = stack.levels.back();
  if (level.wasTrue) {
    level.state = false;
  } else {
    // After a false if and a true elseif both are true, so each later elseif or else of the level
    // is shut.
    level.state = level.wasTrue = state;
  }
}

void TakeElse(ConditionStack& stack) {
  ConditionStack::Level& level = stack.levels.back();
  level.inElse = true;
  level.state = !level.wasTrue;
}

bool CloseCondition(ConditionStack& stack) {
  if (stack.levels.empty()) return false;
  stack.levels.pop_back();
  return true;
}

}  // namespace tarvelo
