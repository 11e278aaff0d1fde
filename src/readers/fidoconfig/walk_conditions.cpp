#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/directives.h"
#include "readers/fidoconfig/variables.h"
#include "readers/fidoconfig/walk_state.h"

namespace tarvelo {

void ReadConditionLine(Walk& walk, Where where, Directive directive,
                       std::string_view text) {
  ConditionStack& conditions = walk.conditions;
  const bool active = ConditionHolds(conditions);
  switch (directive) {
    case Directive::kIf: {
      std::optional<bool> holds = EvaluateCondition(
          ConditionText(directive, Expand(walk, text, active, where)));
      if (!holds) Refuse(walk, where, "the if line compares nothing");
      OpenCondition(conditions, *holds);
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
      std::string_view expanded =
          Expand(walk, text, decides && OuterConditionHolds(conditions), where);
      bool state = false;
      if (decides) {
        std::optional<bool> holds =
            EvaluateCondition(ConditionText(directive, expanded));
        if (!holds) Refuse(walk, where, "the elseif line compares nothing");
        state = *holds;
      }
      TakeElseIf(conditions, state);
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
