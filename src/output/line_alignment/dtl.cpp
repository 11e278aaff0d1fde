// The diff library's shortest edit script (Wu, Manber and Myers' O(NP)
// algorithm) over runs of lines.

#include <dtl/dtl.hpp>

#include "output/line_alignment.h"

namespace tarvelo {

bool LineAlignmentAvailable() { return true; }

std::vector<LineEdit> AlignLines(const std::vector<std::string_view>& before,
                                 const std::vector<std::string_view>& after) {
  dtl::Diff<std::string_view, std::vector<std::string_view>> diff(before,
                                                                  after);
  diff.compose();
  std::vector<LineEdit> edits;
  for (const auto& [line, info] : diff.getSes().getSequence()) {
    edits.push_back(info.type == dtl::SES_DELETE ? LineEdit::kDelete
                    : info.type == dtl::SES_ADD  ? LineEdit::kAdd
                                                 : LineEdit::kKeep);
  }
  return edits;
}

}  // namespace tarvelo
