/*
 * Tells whether a new names file is needed and produces its bytes: the text already read, then the
 * lines added tonight. Text whose line ends already fit passes through in one piece; otherwise it
 * is rebuilt line by line.
 */
#include "output/names_file.h"

#include <string>

namespace tarvelo {

bool NamesFileChanges(const KeptNameTable& names) {
  return names.madeTonight || !names.endsAsWritten || !names.newLines.empty();
}

void WriteNamesFile(const KeptNameTable& names, std::string_view lineEnd,
                    const std::function<void(std::string_view)>& deliver) {
  const std::string_view text = names.text;
  if (names.endsAsWritten) {
    if (!text.empty()) deliver(text);
  } else {
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    std::string piece;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t lf = text.find('\n', at);
      std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
      std::string_view line = text.substr(at, next - at);
      // LF goes before CR, so "x\r\n" and "x\n" both leave "x"; a last line without LF still gains
      // lineEnd.
      if (line.ends_with('\n')) line.remove_suffix(1);
      if (line.ends_with('\r')) line.remove_suffix(1);
      piece.append(line).append(lineEnd);
      if (piece.size() >= kPiece) {
        deliver(piece);
        piece.clear();
      }
      at = next;
    }
    if (!piece.empty()) deliver(piece);
  }
  if (!names.newLines.empty()) deliver(names.newLines);
}

}  // namespace tarvelo
