#include "driver/file_channel.h"

#include <memory>
#include <vector>

#include "driver/run_log.h"
#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/file_identity.h"

namespace tarvelo {
namespace {

bool IsNameableByBuild(const std::string& path) {
  std::size_t limit = ThisBuild().pathCharLimit;
  return limit == 0 || path.size() <= limit;
}

void CheckPathLength(const std::string& path) {
  if (!IsNameableByBuild(path)) throw FileError(kPathNotFound);
}

void WriteNotes(OutputFile& file) {
  for (const std::string& note : file.notes) {
    WriteConsoleLine("Warning: " + note);
  }
  file.notes.clear();
}

}  // namespace

void WriteProgressLine(const char* verb, const std::string& path) {
  WriteProgressConsoleLine(std::string(verb) + path + "...");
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

void TryOutputFile(const std::string& path) {
  CheckPathLength(path);
  std::vector<std::string> notes;
  if (int code = TryFileForWriting(path, notes)) throw FileError(code);
  for (const std::string& note : notes) WriteConsoleLine("Warning: " + note);
}

void CloseOutputFile(OutputFile& file) {
  CloseFileForWriting(file);
  WriteNotes(file);
}

std::optional<WholeInput> ReadPreviousFile(const std::string& path) {
  if (path.empty() || NamesHeldDescriptor(path) || !IsRegularFile(path)) {
    return std::nullopt;
  }
  InputFile file = OpenInputFile(path);
  WholeInput input = ReadWholeInput(file);
  CloseInputFile(file);
  return input;
}

ReplacedOpen OpenReplacedFile(const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path) ||
      !IsRegularFile(path)) {
    return {};
  }
  InputFile file;
  if (OpenFileForReading(path, file) != 0) return {{}, file.systemError};
  return {file, 0};
}

WholeInput ReadWholeInputPhase(const std::string& path) {
  WriteProgressLine("Reading ", path);
  InputFile file = OpenInputFile(path);
  WholeInput input = ReadWholeInput(file);
  CloseInputFile(file);
  return input;
}

TosserFiles TosserFilesOnDisk() {
  return {[](const std::string& path) -> std::optional<FileIdentity> {
            if (!IsNameableByBuild(path)) return std::nullopt;
            return IdentifyFile(path);
          },
          [](const std::string& path) {
            auto input =
                std::make_shared<WholeInput>(ReadWholeInputPhase(path));
            const WholeInput* held = input.get();
            return TosserFile{held->text,
                              [held](std::size_t from, std::size_t to) {
                                ForgetReadBytes(*held, from, to);
                              },
                              std::move(input)};
          }};
}

LineSource LineSourceFromFile(InputFile& file) {
  return LineSourceFromFill([&file](char* into, std::size_t room) {
    return ReadFromFile(file, into, room);
  });
}

}  // namespace tarvelo
