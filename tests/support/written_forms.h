#ifndef TARVELO_TESTS_SUPPORT_WRITTEN_FORMS_H_
#define TARVELO_TESTS_SUPPORT_WRITTEN_FORMS_H_

// The divisions and areas of a written file, read back the way its reader
// takes them, so that the control file and the areas.toml of one run can be
// compared field by field.

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct FormDivision {
  std::string name, acs;
  bool operator==(const FormDivision&) const = default;
};

struct FormArea {
  std::string name, description, acs, division, tag, path, origin;
  std::vector<std::string> style;
  bool operator==(const FormArea&) const = default;
};

struct FormContent {
  std::vector<FormDivision> divisions;
  std::vector<FormArea> areas;
};

// The blocks of a control file (LF or CR LF line ends).
FormContent ReadControlFileForm(std::string_view text);

// An areas.toml parsed by a real TOML parser (toml++). The fork reads bytes
// above 127 as they are, TOML wants UTF-8: each such byte is read as the
// character of the same number and turned back afterwards. `error` gets the
// parser's message when the text is not TOML.
FormContent ReadAreasTomlForm(std::string_view text, std::string& error);

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_WRITTEN_FORMS_H_
