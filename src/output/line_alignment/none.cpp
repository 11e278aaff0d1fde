// A build without the diff library: --diff is left out.

#include "output/line_alignment.h"

namespace tarvelo {

bool LineAlignmentAvailable() { return false; }

std::vector<LineEdit> AlignLines(const std::vector<std::string_view>&,
                                 const std::vector<std::string_view>&) {
  return {};
}

}  // namespace tarvelo
