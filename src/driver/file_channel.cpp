#include "driver/file_channel.h"

#include "model/run_error.h"
#include "platform/build_profile.h"

namespace tarvelo {
namespace {

void CheckPathLength(const std::string& path) {
  std::size_t limit = ThisBuild().pathCharLimit;
  if (limit != 0 && path.size() > limit) throw FileError(kPathNotFound);
}

void WriteNotes(OutputFile& file) {
  for (const std::string& note : file.notes) {
    WriteConsoleLine("Warning: " + note);
  }
  file.notes.clear();
}

}  // namespace

void WriteProgressLine(const char* verb, const std::string& path) {
  WriteConsoleLine(std::string(verb) + path + "...");
}

InputFile OpenInputFile(const std::string& path) {
  CheckPathLength(path);
  InputFile file;
  if (int code = OpenFileForReading(path, file)) throw FileError(code);
  return file;
}

OutputFile CreateOutputFile(const std::string& path) {
  CheckPathLength(path);
  OutputFile file;
  if (int code = CreateFileForWriting(path, file)) throw FileError(code);
  WriteNotes(file);
  return file;
}

void CloseOutputFile(OutputFile& file) {
  CloseFileForWriting(file);
  WriteNotes(file);
}

std::optional<WholeInput> ReadPreviousFile(const std::string& path) {
  if (path.empty() || !IsRegularFile(path)) return std::nullopt;
  InputFile file = OpenInputFile(path);
  WholeInput input = ReadWholeInput(file);
  CloseInputFile(file);
  return input;
}

WholeInput ReadWholeInputPhase(const std::string& path) {
  WriteProgressLine("Reading ", path);
  InputFile file = OpenInputFile(path);
  WholeInput input = ReadWholeInput(file);
  CloseInputFile(file);
  return input;
}

LineSource LineSourceFromFile(InputFile& file) {
  return LineSourceFromFill([&file](char* into, std::size_t room) {
    return ReadFromFile(file, into, room);
  });
}

}  // namespace tarvelo
