#include "readers/fidoconfig/group_width.h"

#include "model/bounded_text.h"
#include "model/run_state.h"

namespace tarvelo {

std::string GroupWidthWarning(std::string_view group, std::size_t areas,
                              bool groupLetterMode) {
  if (group.size() < 2 || group.size() > kNameMax || areas == 0) return {};
  // The numbers as the numbering writes them: the last is the widest, and
  // one below 10 has a leading zero while group letters are on.
  std::size_t digits = std::to_string(areas).size();
  if (groupLetterMode && digits < 2) digits = 2;
  const std::size_t room = kNameMax - group.size();
  if (digits <= room) return {};
  std::string first =
      Bounded(std::string(group) + (groupLetterMode ? "01" : "1"), kNameMax);
  // Without group letters the written name leaves out the first one.
  if (!groupLetterMode) first.erase(0, 1);
  return "group \"" + std::string(group) + "\" leaves " + std::to_string(room) +
         (room == 1 ? " character" : " characters") +
         " for the number; its areas are named " + first +
         ", ...; give the group one letter";
}

}  // namespace tarvelo
