#include "output/areas_toml.h"

#include <array>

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

// The area's style: the base the tosser keeps it in and the BBS's two
// words, then the group's extra words.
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

// The line of each fixed key with the program's own value, made once: a
// million areas take them as they stand.
template <std::size_t N>
std::array<std::string, N> OwnValueLines(const FixedKeyRecord (&keys)[N]) {
  std::array<std::string, N> lines;
  for (std::size_t k = 0; k < N; ++k) {
    lines[k].assign(keys[k].key).append(" = ");
    if (keys[k].number) {
      lines[k].append(keys[k].value);
    } else {
      AppendTomlString(lines[k], keys[k].value);
    }
    lines[k] += '\n';
  }
  return lines;
}

// Made on first use: a static made before main could fail out of reach.
const std::array<std::string, std::size(kAreaFixedKeys)>& AreaOwnLines() {
  static const auto lines = OwnValueLines(kAreaFixedKeys);
  return lines;
}
const std::array<std::string, std::size(kDivisionFixedKeys)>&
DivisionOwnLines() {
  static const auto lines = OwnValueLines(kDivisionFixedKeys);
  return lines;
}

// The fixed key `k` of `keys`, with the sysop's value kept from the
// previous file, or the program's own (`ownLines`).
template <std::size_t N>
void WriteFixedKey(std::string& out, const FixedKeyRecord (&keys)[N],
                   const std::array<std::string, N>& ownLines,
                   const KeptSettingsRecord* kept, std::size_t k) {
  if (!kept || !kept->values[k]) {
    out.append(ownLines[k]);
    return;
  }
  out.append(keys[k].key).append(" = ");
  if (keys[k].number) {
    out.append(*kept->values[k]);
  } else {
    AppendTomlString(out, *kept->values[k]);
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
  WriteFixedKey(out, kDivisionFixedKeys, DivisionOwnLines(), settings, 0);
  WriteFixedKey(out, kDivisionFixedKeys, DivisionOwnLines(), settings, 1);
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
  const std::array<std::string, std::size(kAreaFixedKeys)>& ownLines =
      AreaOwnLines();
  auto fixedKey = [&](std::size_t k) {
    WriteFixedKey(out, kAreaFixedKeys, ownLines, settings, k);
  };
  fixedKey(0);
  WriteStringKey(out, "division", group.description);
  WriteStringKey(out, "tag", area.tag);
  WriteStringKey(out, "path", area.path);
  fixedKey(1);
  WriteStringKey(out, "origin", group.origin);
  for (std::size_t k = 2; k <= 4; ++k) fixedKey(k);
  WriteStyleKey(out, area.base, group.extraStyle);
  fixedKey(5);
  fixedKey(6);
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
    WriteArea(
        out, area, group, file.groupLetterMode,
        anySettings ? FindKeptSettings(kept.areaSettings, area.tag) : nullptr);
  }
}

std::size_t AreasTomlSizeHint(const WrittenFile& file) {
  // An estimate that leaves out the head: 1000 areas give 400000 bytes.
  return file.areas.size() * kAreaTableBytes;
}

}  // namespace tarvelo
