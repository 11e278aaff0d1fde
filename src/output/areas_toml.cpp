#include "output/areas_toml.h"

#include "model/ascii_case.h"
#include "model/kept_tables.h"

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

// About what an area's table takes.
constexpr std::size_t kAreaTableBytes = 400;

void WriteStringKey(std::string& out, std::string_view key,
                    std::string_view value) {
  out.append(key).append(" = ");
  AppendTomlString(out, value);
  out += '\n';
}

// The area's style: the base the tosser keeps it in and the BBS's two
// words, then the group's extra words.
void WriteStyleKey(std::string& out, MessageBase base,
                   std::string_view extraStyle) {
  out += base == MessageBase::kSquish ? "style = [\"Squish\", \"Echo\", \"Pub\""
                                      : "style = [\"*.MSG\", \"Echo\", \"Pub\"";
  for (std::string_view word : BlankSeparatedWords(extraStyle)) {
    out += ", ";
    AppendTomlString(out, word);
  }
  out += "]\n";
}

// The fixed key `key`, the `k`th of its kind, with the sysop's value kept
// from the previous file, or the program's own.
void WriteFixedKey(std::string& out, const FixedKeyRecord& key,
                   const KeptSettingsRecord* kept, std::size_t k) {
  const std::string* value =
      kept && kept->values[k] ? &*kept->values[k] : nullptr;
  std::string_view text = value ? std::string_view(*value) : key.value;
  out.append(key.key).append(" = ");
  if (key.number) {
    out.append(text);
  } else {
    AppendTomlString(out, text);
  }
  out += '\n';
}

void WriteOtherKeys(std::string& out, const KeptSettingsRecord* kept) {
  if (kept) out.append(kept->otherLines);
}

void WriteDivision(std::string& out, const GroupRecord& group,
                   const KeptTables& kept) {
  const KeptSettingsRecord* settings =
      FindKeptSettings(kept.divisionSettings, group.description);
  out += "\n";
  out.append(kOwnDivisionMark);
  out += "\n[[division]]\n";
  WriteStringKey(out, "name", group.description);
  WriteStringKey(out, "key", group.description);
  WriteStringKey(out, "description", group.description);
  WriteStringKey(out, "acs", group.divisionAccess);
  WriteFixedKey(out, kDivisionFixedKeys[0], settings, 0);
  WriteFixedKey(out, kDivisionFixedKeys[1], settings, 1);
  WriteOtherKeys(out, settings);
}

// The fork takes an area's address from its own network settings, so the
// area's address is not written. The keys come in the editor's order, the
// sysop's own keys behind them, so that a save in the editor moves none.
void WriteArea(std::string& out, const AreaRecord& area,
               const GroupRecord& group, bool groupLetterMode,
               const KeptSettingsRecord* settings) {
  std::string joined;
  out += "\n[[area]]\n";
  WriteStringKey(out, "name", WrittenAreaName(area, groupLetterMode));
  WriteStringKey(out, "description", area.description);
  WriteStringKey(out, "acs", AreaAccessText(area, group, joined));
  WriteFixedKey(out, kAreaFixedKeys[0], settings, 0);
  WriteStringKey(out, "division", group.description);
  WriteStringKey(out, "tag", area.tag);
  WriteStringKey(out, "path", area.path);
  WriteFixedKey(out, kAreaFixedKeys[1], settings, 1);
  WriteStringKey(out, "origin", group.origin);
  for (std::size_t k = 2; k <= 4; ++k) {
    WriteFixedKey(out, kAreaFixedKeys[k], settings, k);
  }
  WriteStyleKey(out, area.base, group.extraStyle);
  WriteFixedKey(out, kAreaFixedKeys[5], settings, 5);
  WriteFixedKey(out, kAreaFixedKeys[6], settings, 6);
  WriteOtherKeys(out, settings);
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

void WriteAreasTomlHead(const WrittenFile& file, const KeptTables& kept,
                        std::string& out) {
  out.append("# ").append(CreatedByText()).append("\n");
  out.append(kept.text);
  for (const WrittenDivision& division : file.divisions) {
    WriteDivision(out, *division.group, kept);
  }
}

void WriteAreasTomlPiece(const WrittenFile& file, const KeptTables& kept,
                         const WrittenPiece& piece, std::string& out) {
  const GroupRecord& group = *file.divisions[piece.division].group;
  const bool anySettings = !kept.areaSettings.records.empty();
  for (std::size_t i = piece.firstArea; i < piece.endArea; ++i) {
    const AreaRecord& area = *file.areas[i];
    WriteArea(out, area, group, file.groupLetterMode,
              anySettings ? FindKeptSettings(kept.areaSettings, area.tag)
                          : nullptr);
  }
}

std::size_t AreasTomlSizeHint(const WrittenFile& file) {
  return file.areas.size() * kAreaTableBytes;
}

}  // namespace tarvelo
