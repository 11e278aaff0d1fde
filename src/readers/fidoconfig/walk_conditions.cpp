#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/directives.h"
#include "readers/fidoconfig/variables.h"
#include "readers/fidoconfig/walk_state.h"

namespace tarvelo {
namespace {

// The truth of the condition of an if or elseif line, which is refused
// without one. A pattern's sign is warned of where the condition decides
// which lines are read: hpt reads it the other way round from what its
// documentation says.
bool ConditionOf(Walk& walk, Where where, Directive directive,
                 std::string_view expanded, bool decides) {
  std::optional<ConditionTruth> truth =
      EvaluateCondition(ConditionText(directive, expanded));
  if (!truth) {
    Refuse(walk, where,
           directive == Directive::kIf ? "the if line compares nothing"
                                       : "the elseif line compares nothing");
  }
  if (decides && truth->sign == "=~") {
    Warn(walk, where, "hpt takes \"=~\" as true where the text does not match");
  } else if (decides && truth->sign == "!~") {
    Warn(walk, where, "hpt takes \"!~\" as true where the text matches");
  }
  return truth->holds;
}

}  // namespace

void ReadConditionLine(Walk& walk, Where where, Directive directive,
                       std::string_view text) {
  ConditionStack& conditions = walk.conditions;
  const bool active = ConditionHolds(conditions);
  switch (directive) {
    case Directive::kIf: {
      OpenCondition(conditions,
                    ConditionOf(walk, where, directive,
                                Expand(walk, text, active, where), active));
      return;
    }
    case Directive::kIfdef:
    case Directive::kIfndef: {
      std::string_view name = DefinedName(Expand(walk, text, active, where));
      if (name.empty()) Refuse(walk, where, "the ifdef line names nothing");
      bool defined = VariableValue(walk.walked.variables, name,
                                   walk.walked.variables.version)
                         .has_value();
      OpenCondition(conditions,
                    directive == Directive::kIfndef ? !defined : defined);
      return;
    }
    case Directive::kElseIf: {
      if (!ElseMayFollow(conditions)) {
        Refuse(walk, where, "an elseif line where no if is open");
      }
      // Husky expands the line before it looks whether it decides.
      const bool decides = ElseIfDecides(conditions);
      const bool matters = decides && OuterConditionHolds(conditions);
      std::string_view expanded = Expand(walk, text, matters, where);
      TakeElseIf(conditions, decides && ConditionOf(walk, where, directive,
                                                    expanded, matters));
      return;
    }
    case Directive::kElse:
      if (!ElseMayFollow(conditions)) {
        Refuse(walk, where, "an else line where no if is open");
      }
      TakeElse(conditions);
      return;
    default:
      if (!CloseCondition(conditions)) {
        Refuse(walk, where, "an endif line where no if is open");
      }
      return;
  }
}

}  // namespace tarvelo
