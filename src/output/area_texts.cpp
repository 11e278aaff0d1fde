/*
 * Gives the texts of a written area as a reader takes them back from the file, either one by one
 * or as a single hash sum. StartAreaTextsReading comes first and settles each division's text and
 * hash part; the other calls then take an area by its index and that of its division. An
 * areas.toml goes through TomlReadBack, a control file through the word and value readers.
 */
#include "output/area_texts.h"

#include <algorithm>

#include "output/area_path_facts.h"
#include "output/control_file_check.h"

namespace tarvelo {
namespace {

// A text as the fork reads back the string the renderer writes of it: the
// control bytes that it writes as blanks are blanks. Most texts hold none,
// and are viewed.
std::string_view TomlReadBack(std::string_view text, std::string& copy) {
  // Tab, CR and LF are written as escapes, so they come back unchanged. The cast keeps bytes above
  // 127 from comparing as negative. A text of "A", byte 1 and "B" comes back as "A B".
  auto written = [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte >= 32 && byte != 127) || c == '\t' || c == '\r' || c == '\n';
  };
  if (std::all_of(text.begin(), text.end(), written)) return text;
  copy.assign(text);
  for (char& c : copy) {
    if (!written(c)) c = ' ';
  }
  return copy;
}

// The texts of an area, viewed where they can be; `copies` holds the rest.
struct AreaTextViews {
  // These may view the strings below in the same object, so it is filled in place and must not be
  // copied or moved while they are in use.
  std::string_view texts[kAreaTextFields];
  std::string copies[kAreaTextFields];
  std::string joined;
};

void ViewAreaTexts(const AreaTextsReading& reading, std::size_t division,
                   std::size_t area, AreaTextViews& views) {
  const AreaRecord& record = *reading.file.areas[area];
  const GroupRecord& group = *reading.file.divisions[division].group;
  std::string_view raw[kAreaTextFields];
  raw[kNameText] = WrittenAreaName(record, reading.file.groupLetterMode);
  raw[kAccessText] = AreaAccessText(record, group, views.joined);
  raw[kDescriptionText] = record.description;
  raw[kPathText] = record.path;
  views.texts[kDivisionText] = reading.divisionTexts[division];
  // The division's text was read back when the reading started, so the loop begins at the name.
  for (int field = kNameText; field < kAreaTextFields; ++field) {
    if (reading.form == WrittenForm::kAreasToml) {
      views.texts[field] = TomlReadBack(raw[field], views.copies[field]);
    } else if (field == kNameText) {
      views.texts[field] = ControlFileWordReadBack(raw[field]);
    } else {
      views.texts[field] = ControlFileValueReadBack(raw[field]);
    }
  }
}

// The path's part of an area's hash: the reader that stored the path told
// it, where one did.
std::uint64_t PathPart(const AreaRecord& area) {
  // The known bit decides, not the value: a pathPart of 0 can be a real result.
  if ((area.pathFacts & kPathFactsKnown) != 0) return area.pathPart;
  return AreaTextPart(kPathText, ControlFileValueReadBack(area.path));
}

}  // namespace

std::string_view ControlFileWordReadBack(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  // Names hold no blank: most are the word as they stand.
  if (std::none_of(text.begin(), text.end(), blank)) return text;
  // Of " \tFIDO1 x", `at` stops at 2 and `end` at 7, which gives "FIDO1". A text of blanks alone
  // gives an empty word.
  std::size_t at = 0;
  while (at < text.size() && blank(text[at])) ++at;
  std::size_t end = at;
  while (end < text.size() && !blank(text[end])) ++end;
  return text.substr(at, end - at);
}

AreaTextsReading StartAreaTextsReading(const WrittenFile& file,
                                       WrittenForm form) {
  // The reading refers to `file` without copying it, so the file must outlive it. The division
  // texts are strings of its own, since `copy` below ends with each round.
  AreaTextsReading reading{file, form, {}, {}};
  for (const WrittenDivision& division : file.divisions) {
    const GroupRecord& group = *division.group;
    std::string copy;
    if (form == WrittenForm::kAreasToml) {
      reading.divisionTexts.emplace_back(TomlReadBack(group.description, copy));
    } else {
      reading.divisionTexts.emplace_back(ControlFileDivisionName(group));
    }
    reading.divisionParts.push_back(
        AreaTextPart(kDivisionText, reading.divisionTexts.back()));
  }
  return reading;
}

ReplacedAreaTexts WrittenAreaTexts(const AreaTextsReading& reading,
                                   std::size_t division, std::size_t area) {
  AreaTextViews views;
  ViewAreaTexts(reading, division, area, views);
  ReplacedAreaTexts texts;
  texts.tag = reading.file.areas[area]->tag;
  texts.division = views.texts[kDivisionText];
  texts.name = views.texts[kNameText];
  texts.access = views.texts[kAccessText];
  texts.description = views.texts[kDescriptionText];
  texts.path = views.texts[kPathText];
  return texts;
}

// The parts are added up, so their order does not matter and a sum past 64 bits wraps. The tag is
// not part of it. Both branches must cover the same five texts.
std::uint64_t WrittenAreaTextsHash(const AreaTextsReading& reading,
                                   std::size_t division, std::size_t area) {
  if (reading.form == WrittenForm::kControlFile) {
    // Most areas, viewed as they stand.
    const AreaRecord& record = *reading.file.areas[area];
    std::string joined;
    return reading.divisionParts[division] +
           AreaTextPart(kNameText, ControlFileWordReadBack(WrittenAreaName(
                                       record, reading.file.groupLetterMode))) +
           AreaTextPart(
               kAccessText,
               ControlFileValueReadBack(AreaAccessText(
                   record, *reading.file.divisions[division].group, joined))) +
           AreaTextPart(kDescriptionText,
                        ControlFileValueReadBack(record.description)) +
           PathPart(record);
  }
  // PathPart is not used here: the stored part was taken of the path as a control file gives it
  // back, while an areas.toml keeps leading blanks and turns control bytes into blanks.
  AreaTextViews views;
  ViewAreaTexts(reading, division, area, views);
  std::uint64_t sum = reading.divisionParts[division];
  for (int field = kNameText; field < kAreaTextFields; ++field) {
    sum += AreaTextPart(static_cast<AreaTextField>(field), views.texts[field]);
  }
  return sum;
}

}  // namespace tarvelo
