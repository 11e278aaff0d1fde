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

// The error of a failed open of `path`: its code, and what the system said.
RunError OpenError(int code, const std::string& path, int systemError) {
  RunError error = FileError(code);
  error.subject = path;
  error.systemError = systemError;
  return error;
}

void CheckPathLength(const std::string& path) {
  if (!IsNameableByBuild(path)) throw OpenError(kPathNotFound, path, 0);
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
  if (int code = OpenFileForReading(path, file)) {
    throw OpenError(code, path, file.systemError);
  }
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

std::optional<InputFile> OpenReplacedFile(const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path) ||
      !IsRegularFile(path)) {
    return std::nullopt;
  }
  InputFile file;
  if (OpenFileForReading(path, file) != 0) return std::nullopt;
  return file;
}

void CheckNotAnInput(const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path)) {
    return;
  }
  if (FindInputNamed(path)) throw WritesAnInputError(path);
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
            WholeInput* held = input.get();
            return TosserFile{held->text,
                              [held](std::size_t from, std::size_t to) {
                                ForgetReadBytes(*held, from, to);
                              },
                              std::move(input),
                              [held] { CloseWholeInputDescriptor(*held); }};
          }};
}

LineSource LineSourceFromFile(InputFile& file) {
  return LineSourceFromFill([&file](char* into, std::size_t room) {
    return ReadFromFile(file, into, room);
  });
}

}  // namespace tarvelo
