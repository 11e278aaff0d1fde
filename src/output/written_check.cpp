#include "output/written_check.h"

#include <utility>

#include "model/byte_scan.h"
#include "output/areas_toml_check.h"
#include "output/control_file_check.h"
#include "platform/parallel.h"

namespace tarvelo {

bool HasDot(std::string_view text) {
  const char* end = text.data() + text.size();
  return FindEitherByte(text.data(), end, '.', '.') != end;
}

std::vector<std::string> CheckWrittenPiece(const WrittenFile& file,
                                           WrittenForm form,
                                           const WrittenPiece& piece) {
  Findings findings;
  if (form == WrittenForm::kControlFile) {
    CheckControlFilePiece(file, piece, findings);
  } else {
    CheckAreasTomlPiece(file, piece, findings);
  }
  return std::move(findings.lines);
}

std::vector<std::string> CollectWarnings(
    const WrittenFile& file, WrittenForm form, const KeptTables& kept,
    std::string_view path,
    std::vector<std::vector<std::string>>& pieceWarnings) {
  Findings findings;
  if (form == WrittenForm::kAreasToml) CheckAreasTomlHead(file, kept, findings);
  for (std::vector<std::string>& piece : pieceWarnings) {
    for (std::string& line : piece) findings.lines.push_back(std::move(line));
  }
  if (form == WrittenForm::kAreasToml) {
    CheckAreasTomlEnd(file, kept, path, findings);
  }
  return std::move(findings.lines);
}

std::vector<std::string> CheckWrittenFile(const WrittenFile& file,
                                          WrittenForm form,
                                          const KeptTables& kept,
                                          std::string_view path) {
  const std::vector<WrittenPiece> pieces =
      CutWrittenFile(file, kWrittenPieceAreas);
  std::vector<std::vector<std::string>> pieceWarnings(pieces.size());
  ForEachPiece(pieces.size(), PhaseThreads(file.areas.size() * 100),
               [&](std::size_t p) {
                 pieceWarnings[p] = CheckWrittenPiece(file, form, pieces[p]);
               });
  return CollectWarnings(file, form, kept, path, pieceWarnings);
}

}  // namespace tarvelo
