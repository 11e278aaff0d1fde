/*
 * Writes areas as blocks of text lines between the begin and end lines of their division, appended
 * to the caller's string. A division may be spread over several pieces, and only those flagged as
 * opening or closing it write its outer lines, so the pieces must be joined in order.
 */
#include "output/control_file.h"

#include <initializer_list>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

// What an area block takes in the file, about: enough to tell whether
// threads pay.
constexpr std::size_t kAreaBlockBytes = 300;

void WriteLine(std::string& out,
               std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) out.append(piece);
  out.append(ThisBuild().lineEnd);
}

// The fixed texts of an area block, each with the line end in front of it
// that closes the line before: a block is then one run of appends.
struct AreaBlockTexts {
  std::string msgarea, acs, desc, path, origin, tag, squishStyle, msgStyle, end;
};

AreaBlockTexts MakeAreaBlockTexts() {
  std::string lineEnd = ThisBuild().lineEnd;
  // The values fill the members by position, so their order must match the declaration; a swap
  // would still compile. The line before a block is already closed, so the line end in front of
  // "Msgarea " leaves a blank line there.
  return {lineEnd + "Msgarea ",
          lineEnd + "        ACS       ",
          lineEnd + "        Desc      ",
          lineEnd + "        Path      ",
          lineEnd + "        Origin    ",
          lineEnd + "        Tag       ",
          lineEnd + "        Style     Squish Echo Pub ",
          lineEnd + "        Style     *.MSG Echo Pub ",
          lineEnd + "End Msgarea" + lineEnd};
}

void WriteAreaBlock(std::string& out, const AreaBlockTexts& texts,
                    const AreaRecord& area, const GroupRecord& group,
                    bool groupLetterMode) {
  // Declared before acs because the returned view may point into it, and it must last until the
  // appends are done.
  std::string joined;
  std::string_view acs = AreaAccessText(area, group, joined);
  // The address goes in twice: address 1:2/3 and origin "Hello" give "1:2/3 1:2/3 Hello" on the
  // Origin line.
  for (std::string_view piece : std::initializer_list<std::string_view>{
           texts.msgarea, WrittenAreaName(area, groupLetterMode), texts.acs,
           acs, texts.desc, area.description, texts.path, area.path,
           texts.origin, area.address, " ", area.address, " ", group.origin,
           texts.tag, area.tag,
           area.base == MessageBase::kSquish ? texts.squishStyle
                                             : texts.msgStyle,
           group.extraStyle, texts.end}) {
    out.append(piece);
  }
}

}  // namespace

void WriteControlFileHead(std::string& out) {
  WriteLine(out, {"% ", CreatedByText()});
}

void WriteControlFilePiece(const WrittenFile& file, const WrittenPiece& piece,
                           std::string& out) {
  // Built on the first call and only read afterwards. C++ runs this initialization once even when
  // several threads arrive together.
  static const AreaBlockTexts kBlockTexts = MakeAreaBlockTexts();
  const GroupRecord& group = *file.divisions[piece.division].group;
  if (piece.opensDivision) {
    // A call without pieces writes just a line end, so three blank lines precede the division.
    WriteLine(out, {});
    WriteLine(out, {});
    WriteLine(out, {});
    WriteLine(out, {"MsgDivisionBegin ", group.description, " ",
                    group.divisionAccess, " . ", group.description});
  }
  for (std::size_t i = piece.firstArea; i < piece.endArea; ++i) {
    WriteAreaBlock(out, kBlockTexts, *file.areas[i], group,
                   file.groupLetterMode);
  }
  if (piece.closesDivision) {
    WriteLine(out, {});
    WriteLine(out, {"MsgDivisionEnd"});
  }
}

std::size_t ControlFileSizeHint(const WrittenFile& file) {
  return file.areas.size() * kAreaBlockBytes;
}

}  // namespace tarvelo
