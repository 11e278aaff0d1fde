#ifndef TARVELO_READERS_FIDOCONFIG_PLAIN_LINES_H_
#define TARVELO_READERS_FIDOCONFIG_PLAIN_LINES_H_

// The lines the preprocessor's walk hands on in spans, as their reader
// takes them on its worker threads: each line with its comment cut and its
// variables expanded as they stood at the span, and the refusal of a line
// as the run reports it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_error.h"
#include "readers/fidoconfig/preprocessor.h"

namespace tarvelo {

// The text of a span's line (a ConfigLine's text) for its reader: comment
// cut and trimmed as Husky does before it looks at the keyword; empty when
// nothing is left.
std::string_view PlainLineText(const PlainSpan& span, std::string_view line);

// `text` (PlainLineText) with its variables expanded, into `scratch` when
// it holds any; the names of those that nothing defines are added to
// `undefined`. Nothing, and `refusal` set, when it holds a command in
// backquotes that the tosser would run.
std::optional<std::string_view> ExpandPlainLine(
    const Preprocessed& walked, const FidoConfigSystem& system,
    const PlainSpan& span, std::string_view text, std::string& scratch,
    std::string& refusal, std::vector<std::string_view>& undefined);

// The refusal of line `offset` of `file` for `reason`, as the run reports
// it.
RunError RefusalAt(const WalkedFile& file, std::size_t offset,
                   std::string reason);

// A warning of line `offset` of `file`: "<file> line <n>: <text>".
std::string WarningAt(const WalkedFile& file, std::size_t offset,
                      std::string_view text);

// The same for the line numbered `line` of `file`.
std::string WarningAtLine(const WalkedFile& file, std::size_t line,
                          std::string_view text);

// The refusal of line `offset` of `file`, whose first word `word` is no
// keyword hpt knows, as the run reports it.
RunError UnknownKeywordAt(const WalkedFile& file, std::size_t offset,
                          std::string_view word);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_PLAIN_LINES_H_
