#ifndef TARVELO_OUTPUT_LINE_ALIGNMENT_H_
#define TARVELO_OUTPUT_LINE_ALIGNMENT_H_

// The shortest edit of one short run of lines into another, from a
// well-kept diff library where the build has one (line_alignment/dtl.cpp);
// a build without it (line_alignment/none.cpp) shows no diff.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvelo {

enum class LineEdit : std::int8_t { kDelete = -1, kKeep = 0, kAdd = 1 };

// Whether this build can show a diff at all.
bool LineAlignmentAvailable();

// The edits that turn `before` into `after`, in order: each kDelete takes
// the next line of `before`, each kAdd the next of `after`, each kKeep one
// of both, which are alike.
std::vector<LineEdit> AlignLines(const std::vector<std::string_view>& before,
                                 const std::vector<std::string_view>& after);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_LINE_ALIGNMENT_H_
