/*
 * Puts the head of the chosen form into the sink's pending text first, then renders the body piece
 * by piece through RenderInOrder and finishes the sink last.
 */
#include "output/written_output.h"

#include "output/areas_toml.h"
#include "output/control_file.h"

namespace tarvelo {

void WriteWrittenFile(const WrittenFile& file, WrittenForm form,
                      const KeptTables& kept, OutputSink& sink) {
  const bool toml = form == WrittenForm::kAreasToml;
  if (toml) {
    WriteAreasTomlHead(file, kept, sink.pending);
  } else {
    WriteControlFileHead(sink.pending);
  }
  DeliverWhenFull(sink);
  const std::vector<WrittenPiece> pieces =
      CutWrittenFile(file, kWrittenPieceAreas);
  // The callback may run on several threads at once, so it writes to its own `out` and leaves the
  // sink alone.
  RenderInOrder(
      pieces.size(), toml ? AreasTomlSizeHint(file) : ControlFileSizeHint(file),
      [&](std::size_t p, std::string& out) {
        if (toml) {
          WriteAreasTomlPiece(file, kept, pieces[p], out);
        } else {
          WriteControlFilePiece(file, pieces[p], out);
        }
      },
      sink);
  FinishOutput(sink);
}

}  // namespace tarvelo
