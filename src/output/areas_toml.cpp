/*
 * Turns divisions and areas into TOML tables, appended to the caller's string. The head puts the
 * header comment, the kept text and the divisions in front; the pieces then add their areas, so
 * the head has to come first. Texts of areas and groups pass through AppendTomlString, which
 * quotes and escapes them, while the kept text goes in as it stands.
 */
#include "output/areas_toml.h"

#include "model/ascii_case.h"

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
        // Where char is signed, a byte such as 0xE4 is negative and would count as below 32. The
        // cast makes it 228, so it is kept and not turned into a blank.
        auto byte = static_cast<unsigned char>(c);
        out += (byte < 32 || byte == 127) ? ' ' : c;
      }
    }
  }
  out += '"';
}

// About what an area's table takes.
constexpr std::size_t kAreaTableBytes = 400;

void WriteStringKey(std::string& out, std::string_view key,
                    std::string_view value) {
  out.append(key).append(" = ");
  AppendTomlString(out, value);
  out += '\n';
}

// The area's style: its base and the BBS's two words, then the group's
// extra words.
void WriteStyleKey(std::string& out, MessageBase base,
                   std::string_view extraStyle) {
  // The array stays open here so that the extra words can follow. A Squish area with the extra
  // style "Pvt Hidden" gets style = ["Squish", "Echo", "Pub", "Pvt", "Hidden"].
  out += base == MessageBase::kSquish ? "style = [\"Squish\", \"Echo\", \"Pub\""
                                      : "style = [\"*.MSG\", \"Echo\", \"Pub\"";
  for (std::string_view word : BlankSeparatedWords(extraStyle)) {
    out += ", ";
    AppendTomlString(out, word);
  }
  out += "]\n";
}

void WriteDivision(std::string& out, const GroupRecord& group) {
  out += "\n[[division]]\n";
  WriteStringKey(out, "name", group.description);
  // WriteArea writes the same description as the area's "division", so the two must change
  // together or the areas no longer name their division.
  WriteStringKey(out, "key", group.description);
  WriteStringKey(out, "description", group.description);
  WriteStringKey(out, "acs", group.divisionAccess);
  WriteStringKey(out, "display_file", ".");
  out += "level = 0\n";
}

// The fork takes an area's address from its own network settings, so the
// area's address is not written.
void WriteArea(std::string& out, const AreaRecord& area,
               const GroupRecord& group, bool groupLetterMode) {
  std::string joined;
  out += "\n[[area]]\n";
  WriteStringKey(out, "name", WrittenAreaName(area, groupLetterMode));
  WriteStringKey(out, "description", area.description);
  WriteStringKey(out, "acs", AreaAccessText(area, group, joined));
  WriteStringKey(out, "menu", "");
  WriteStringKey(out, "division", group.description);
  WriteStringKey(out, "tag", area.tag);
  WriteStringKey(out, "path", area.path);
  WriteStringKey(out, "owner", "");
  WriteStringKey(out, "origin", group.origin);
  WriteStringKey(out, "attach_path", "");
  WriteStringKey(out, "barricade", "");
  WriteStringKey(out, "color_support", "");
  WriteStyleKey(out, area.base, group.extraStyle);
  out += "renum_max = 0\nrenum_days = 0\n";
}

}  // namespace

bool IsAreasTomlPath(std::string_view path) {
  return EndsWithIgnoringCase(path, ".toml");
}

std::string TomlString(std::string_view text) {
  std::string out;
  AppendTomlString(out, text);
  return out;
}

void WriteAreasTomlHead(const WrittenFile& file, std::string_view keptText,
                        std::string& out) {
  out.append("# ").append(CreatedByText()).append("\n");
  out.append(keptText);
  for (const WrittenDivision& division : file.divisions) {
    WriteDivision(out, *division.group);
  }
}

void WriteAreasTomlPiece(const WrittenFile& file, const WrittenPiece& piece,
                         std::string& out) {
  // A piece lies within one division, so its group is looked up once. endArea is exclusive:
  // firstArea 3 and endArea 5 write areas 3 and 4. The piece's opening and closing flags play no
  // part, as the head has written the divisions.
  const GroupRecord& group = *file.divisions[piece.division].group;
  for (std::size_t i = piece.firstArea; i < piece.endArea; ++i) {
    WriteArea(out, *file.areas[i], group, file.groupLetterMode);
  }
}

std::size_t AreasTomlSizeHint(const WrittenFile& file) {
  // An estimate that leaves out the head: 1000 areas give 400000 bytes.
  return file.areas.size() * kAreaTableBytes;
}

}  // namespace tarvelo
