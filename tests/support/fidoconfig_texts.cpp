/*
 * Runs the fidoconfig reader on texts held in a map and turns the run it fills into plain strings.
 * Files and environment reach the reader as functions over such maps. The outcome holds copies,
 * since the run and the texts it views end with the call.
 */
#include "support/fidoconfig_texts.h"

#include <memory>

#include "model/run_error.h"
#include "support/tosser_texts.h"

namespace tarvelo {

FidoConfigSystem UnixFidoConfigSystem(
    const std::map<std::string, std::string>& environment) {
  // The look-up shares this copy, so it outlives the caller's map, which may be a default
  // argument's temporary.
  auto known =
      std::make_shared<const std::map<std::string, std::string>>(environment);
  return {"UNIX", '/', true,
          [known](const std::string& name) -> std::optional<std::string> {
            auto found = known->find(name);
            if (found == known->end()) return std::nullopt;
            return found->second;
          }};
}

FidoConfigOutcome ReadFidoConfigTexts(
    const std::map<std::string, std::string>& files,
    const FidoConfigSystem& system, const std::string& mainAddress) {
  FidoConfigOutcome outcome;
  // The records view the files' texts that the reading holds.
  FidoConfigReading reading;
  RunState run;
  run.settings.mainAddress = mainAddress;
  try {
    reading =
        ReadFidoConfig("config", TosserFilesFromTexts(files, &outcome.reads),
                       system, run, [&outcome](const std::string& text) {
                         outcome.warnings.push_back(text);
                       });
    outcome.jamAreas = reading.jamAreas;
    outcome.notAsWritten = run.filesNotAsWritten;
  } catch (const RunError& error) {
    // Only these two kinds become a refusal; any other error goes on to the caller.
    if (error.kind != RunError::Kind::kRefusedLine &&
        error.kind != RunError::Kind::kUnknownKeyword) {
      throw;
    }
    outcome.refusal = error.subject + ", line " + std::to_string(error.number) +
                      ": " + error.reason;
    // Reads and warnings gathered before the refusal stay; areas, main address and JAM count keep
    // their defaults.
    return outcome;
  }
  outcome.mainAddress = run.settings.mainAddress;
  for (const AreaRecord* area : run.areaTable) {
    std::string path(area->path);
    if (area->missing == MissingBase::kPassThrough) path += " pass-through";
    if (area->missing == MissingBase::kJamBase) path += " JAM";
    if (area->missing == MissingBase::kNoGroup) path += " no group";
    // Tag "A", name "F01", path "/msg/a" and address "2:240/1" without a description give
    // "A|F01|/msg/a|*.MSG|2:240/1|".
    outcome.areas.push_back(
        std::string(area->tag) + "|" + std::string(area->name) + "|" + path +
        "|" + (area->base == MessageBase::kSquish ? "Squish" : "*.MSG") + "|" +
        std::string(area->address) + "|" + std::string(area->description));
  }
  return outcome;
}

}  // namespace tarvelo
