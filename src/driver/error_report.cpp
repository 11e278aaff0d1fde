#include "driver/error_report.h"

#include <string>

#include "driver/run_log.h"
#include "platform/system.h"

namespace tarvelo {
namespace {

struct FileErrorEntry {
  int code;
  const char* message;
};

const FileErrorEntry kFileErrorTable[] = {
    {2, "File not found"},    {3, "Path not found"},
    {5, "Access denied"},     {6, "Invalid handle"},
    {8, "Not enough memory"}, {10, "Invalid environment"},
    {11, "Invalid format"},   {18, "No more files"},
};

}  // namespace

const char* FileErrorMessage(int code) {
  for (const FileErrorEntry& entry : kFileErrorTable) {
    if (entry.code == code) return entry.message;
  }
  return nullptr;
}

int ReportFileError(int code) {
  WriteConsoleLine("An error has occured ! Error is : ");
  if (const char* message = FileErrorMessage(code)) WriteConsoleLine(message);
  return 1;
}

int ReportRunError(const RunError& error) {
  WriteHeldProgressLine();
  if (error.kind == RunError::Kind::kFileError) {
    return ReportFileError(error.number);
  }
  if (error.kind == RunError::Kind::kIncludedWhileRead) {
    WriteConsoleLine(error.subject + ": included while it is read");
    return 1;
  }
  if (error.kind == RunError::Kind::kIncludedTooDeeply) {
    WriteConsoleLine(error.subject + ": included too deeply");
    return 1;
  }
  if (error.kind == RunError::Kind::kChangedWhileRead) {
    // An empty path is standard input, a file given as `< file`.
    const std::string file =
        error.subject.empty() ? "standard input" : error.subject;
    WriteConsoleLine(file + ": changed while it was read; nothing written");
    return 1;
  }
  if (error.kind == RunError::Kind::kRefusedLine) {
    WriteConsoleLine(error.subject + ", line " + std::to_string(error.number) +
                     ": " + error.reason +
                     "; hpt refuses this line, nothing is written");
    return 1;
  }
  if (error.kind == RunError::Kind::kWritesAnInput) {
    WriteConsoleLine(error.subject +
                     ": is one of the files this run reads; nothing written");
    return 1;
  }
  if (error.kind == RunError::Kind::kUnknownKeyword) {
    WriteConsoleLine(error.subject + ", line " + std::to_string(error.number) +
                     ": " + error.reason +
                     "; hpt refuses this configuration, nothing is written");
    return 1;
  }
  WriteRuntimeErrorReport(error.number, error.location);
  return error.number;
}

}  // namespace tarvelo
