/*
 * Reads an area's path once and leaves fact bits and a partial hash in the record. The path must
 * be set before the call, and the call repeated if it changes.
 */
#include "output/area_path_facts.h"

#include <utility>

#include "model/byte_scan.h"
#include "model/replaced_areas.h"
#include "output/area_texts.h"
#include "output/compiler_paths.h"
#include "output/control_file_values.h"

namespace tarvelo {

void NoteAreaPath(AreaRecord& area) {
  const std::string_view path = area.path;
  std::uint8_t facts = kPathFactsKnown;
  const char* end = path.data() + path.size();
  // The Unix port bits are tried for a plain path alone, so either of them implies kPathPlain.
  if (FindControlByte<true>(path.data(), end) == end) {
    facts |= kPathPlain;
    for (auto [base, fact] :
         {std::pair{MessageBase::kSquish, kUnixPortTakesSquish},
          std::pair{MessageBase::kMsg, kUnixPortTakesMsg}}) {
      if (TakenBehindDrive(path, base) ||
          UnixPortTakesPath(path, base, false)) {
        facts |= fact;
      }
    }
  }
  area.pathPart = static_cast<std::uint32_t>(
      AreaTextPart(kPathText, ControlFileValueReadBack(path)));
  area.pathFacts = facts;
}

}  // namespace tarvelo
