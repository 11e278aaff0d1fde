#include "output/areas_toml.h"

namespace tarvelo {
namespace {

void AppendTomlString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default: {
        auto byte = static_cast<unsigned char>(c);
        out += (byte < 32 || byte == 127) ? ' ' : c;
      }
    }
  }
  out += '"';
}

void WriteStringKey(OutputSink& sink, std::string_view key,
                    std::string_view value) {
  sink.pending.append(key).append(" = ");
  AppendTomlString(sink.pending, value);
  sink.pending += '\n';
}

// The area's style: the BBS's three words, then the group's extra words.
void WriteStyleKey(OutputSink& sink, std::string_view extraStyle) {
  std::string& out = sink.pending;
  out += "style = [\"Squish\", \"Echo\", \"Pub\"";
  std::size_t at = 0;
  while (at < extraStyle.size()) {
    if (extraStyle[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = extraStyle.find(' ', at);
    if (end == std::string_view::npos) end = extraStyle.size();
    out += ", ";
    AppendTomlString(out, extraStyle.substr(at, end - at));
    at = end;
  }
  out += "]\n";
}

void WriteDivision(OutputSink& sink, const GroupRecord& group) {
  sink.pending += "\n[[division]]\n";
  WriteStringKey(sink, "name", group.description);
  WriteStringKey(sink, "key", group.description);
  WriteStringKey(sink, "description", group.description);
  WriteStringKey(sink, "acs", group.divisionAccess);
  WriteStringKey(sink, "display_file", ".");
  sink.pending += "level = 0\n";
  DeliverWhenFull(sink);
}

// The fork takes an area's address from its own network settings, so the
// area's address is not written.
void WriteArea(OutputSink& sink, const AreaRecord& area,
               const GroupRecord& group, bool groupLetterMode) {
  std::string joined;
  sink.pending += "\n[[area]]\n";
  WriteStringKey(sink, "name", WrittenAreaName(area, groupLetterMode));
  WriteStringKey(sink, "description", area.description);
  WriteStringKey(sink, "acs", AreaAccessText(area, group, joined));
  WriteStringKey(sink, "menu", "");
  WriteStringKey(sink, "division", group.description);
  WriteStringKey(sink, "tag", area.tag);
  WriteStringKey(sink, "path", area.path);
  WriteStringKey(sink, "owner", "");
  WriteStringKey(sink, "origin", group.origin);
  WriteStringKey(sink, "attach_path", "");
  WriteStringKey(sink, "barricade", "");
  WriteStringKey(sink, "color_support", "");
  WriteStyleKey(sink, group.extraStyle);
  sink.pending += "renum_max = 0\nrenum_days = 0\n";
  DeliverWhenFull(sink);
}

}  // namespace

bool IsAreasTomlPath(std::string_view path) {
  constexpr std::string_view kSuffix = ".toml";
  if (path.size() < kSuffix.size()) return false;
  std::string_view end = path.substr(path.size() - kSuffix.size());
  for (std::size_t i = 0; i < kSuffix.size(); ++i) {
    char c = end[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != kSuffix[i]) return false;
  }
  return true;
}

std::string TomlString(std::string_view text) {
  std::string out;
  AppendTomlString(out, text);
  return out;
}

void WriteAreasToml(const WrittenFile& file, std::string_view keptText,
                    OutputSink& sink) {
  sink.pending.append("# ").append(CreatedByText()).append("\n");
  sink.pending.append(keptText);
  DeliverWhenFull(sink);
  for (const WrittenDivision& division : file.divisions) {
    WriteDivision(sink, *division.group);
  }
  for (const WrittenDivision& division : file.divisions) {
    for (std::size_t i = division.firstArea; i < division.endArea; ++i) {
      WriteArea(sink, *file.areas[i], *division.group, file.groupLetterMode);
    }
  }
  FinishOutput(sink);
}

}  // namespace tarvelo
