#include "output/written_output.h"

#include "output/areas_toml.h"
#include "output/control_file.h"

namespace tarvelo {

std::vector<std::string> WriteCheckedFile(const WrittenFile& file,
                                          WrittenForm form,
                                          const KeptTables& kept,
                                          std::string_view path,
                                          OutputSink& sink) {
  const bool toml = form == WrittenForm::kAreasToml;
  if (toml) {
    WriteAreasTomlHead(file, kept, sink.pending);
  } else {
    WriteControlFileHead(sink.pending);
  }
  DeliverWhenFull(sink);
  const WrittenCheck check = StartWrittenCheck(file, form);
  const std::vector<WrittenPiece> pieces =
      CutWrittenFile(file, kWrittenPieceAreas);
  std::vector<std::vector<std::string>> pieceWarnings(pieces.size());
  RenderInOrder(
      pieces.size(), toml ? AreasTomlSizeHint(file) : ControlFileSizeHint(file),
      [&](std::size_t p, std::string& out) {
        if (toml) {
          WriteAreasTomlPiece(file, kept, pieces[p], out);
        } else {
          WriteControlFilePiece(file, pieces[p], out);
        }
        pieceWarnings[p] = CheckWrittenPiece(file, check, pieces[p]);
      },
      sink);
  FinishOutput(sink);
  return CollectWarnings(file, check, kept, path, pieceWarnings);
}

}  // namespace tarvelo
