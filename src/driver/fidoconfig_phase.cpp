/*
 * Warns first of the settings that FIDOCONFIG overrides, then reads the board's areas through the
 * tosser-file callbacks, and warns of JAM areas last, once the reading has gathered them.
 */
#include "driver/fidoconfig_phase.h"

#include "driver/file_channel.h"
#include "platform/build_profile.h"
#include "platform/system.h"

namespace tarvelo {

FidoConfigReading ReadFidoConfigPhase(const std::string& configPath,
                                      RunState& run) {
  const RunSettings& settings = run.settings;
  std::string unread;
  if (!settings.areaListPath.empty()) unread = "SQAVERWPATH";
  if (!settings.squishConfigPath.empty()) {
    // Text still empty here means SQUISHPATH stands alone. With both set the result is
    // "SQAVERWPATH and SQUISHPATH are"; with the area list alone, the next branch adds " is".
    unread += unread.empty() ? "SQUISHPATH is" : " and SQUISHPATH are";
  } else if (!unread.empty()) {
    unread += " is";
  }
  if (!unread.empty()) {
    WriteConsoleLine("Warning: " + configPath +
                     ": FIDOCONFIG names the areas, so " + unread +
                     " not read");
  }
  const BuildProfile& build = ThisBuild();
  FidoConfigSystem system{build.fidoconfigOs, build.fidoconfigPathDelimiter,
                          build.fidoconfigRunsCommands, EnvironmentValue};
  FidoConfigReading reading = ReadFidoConfig(
      settings.fidoConfigPath, TosserFilesOnDisk(), system, run,
      [](const std::string& text) { WriteConsoleLine("Warning: " + text); });
  std::string jam = JamAreasWarning(reading.jamAreas);
  if (!jam.empty()) {
    WriteConsoleLine("Warning: " + jam);
  }
  return reading;
}

}  // namespace tarvelo
