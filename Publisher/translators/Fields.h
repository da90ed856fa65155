#pragma once
// Splitting a line of a mesh file into fields.
#include <string_view>
#include <vector>

namespace zorb3d {

using Fields = std::vector<std::string_view>;

// Clears `fields` and fills it with the fields of `text`, separated by `delimiter` (' ' or '/').
// Characters of codes 1 to 32 also end a field and are skipped around it, so runs of blanks count
// as one separator. Two delimiters in a row give an empty field between them, and a delimiter that
// is the last character adds one more, empty, field. A field that begins with a double quote runs
// to the closing quote. A character of code 0 ends the text. The fields view into `text`.
void SplitFields(char delimiter, std::string_view text, Fields& fields);

}  // namespace zorb3d
