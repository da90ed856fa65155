/*
 * Parses face corner indices as they are appended and later turns them into zero-based element
 * positions. Append only records the first text that fails to parse and whether any corner was
 * exactly "0". Resolve raises the deferred parse error when it reaches that triangle. Because Base
 * depends on every corner seen, no index is shifted until Resolve runs.
 */
#include "IndexList.h"

#include <QCoreApplication>

#include "Errors.h"
#include "Numbers.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(IndexList)
};

}  // namespace

void IndexList::Append(std::string_view c1, std::string_view c2, std::string_view c3, std::size_t lineIndex) {
  std::array<std::int32_t, 3> triangle{};
  const std::array<std::string_view, 3> texts{c1, c2, c3};
  for (std::size_t i = 0; i < 3; ++i) {
    // Only the exact text "0" switches the list to zero-based counting; "00" or "-0" do not.
    if (texts[i] == "0") sawZeroText_ = true;
    // Only the first bad corner is kept, and its text is a view into the caller's text, which must
    // stay alive until Resolve.
    if (!ParseWholeNumber(texts[i], triangle[i]) && !firstBad_) firstBad_ = BadCorner{corners_.size(), texts[i]};
  }
  corners_.push_back(triangle);
  lines_.push_back(std::uint32_t(lineIndex));
}

void IndexList::Clear() {
  corners_ = {};
  lines_ = {};
  sawZeroText_ = false;
  firstBad_.reset();
}

std::vector<std::uint32_t> IndexList::Resolve(std::size_t elementCount, const SourceText& source,
                                              StatusChannels& status, const char* elementName) const {
  const int triangles = int(corners_.size());
  const std::int64_t base = Base();
  std::vector<std::uint32_t> resolved;
  resolved.reserve(corners_.size() * 3);
  status.SetProgress(0, triangles, kProgressNormal);
  for (std::size_t t = 0; t < corners_.size(); ++t) {
    if (firstBad_ && firstBad_->triangle == t)
      throw Error(
          LineProblem(source, lines_[t], Texts::tr("the index %1 is not a whole number").arg(Quoted(firstBad_->text))));
    for (const std::int32_t index : corners_[t]) {
      // With base 1, index 1 becomes element 0 and index -1 becomes -2, which is rejected. With 4
      // elements, index 5 becomes 4, which is also out of range.
      const std::int64_t element = std::int64_t(index) - base;
      if (element < 0 || element >= std::int64_t(elementCount))
        throw Error(LineProblem(source, lines_[t],
                                Texts::tr("the index %1 addresses no %2 (the file holds %3, counted from %4)")
                                    .arg(QString::number(index), Texts::tr(elementName), QString::number(elementCount),
                                         QString::number(base))));
      resolved.push_back(std::uint32_t(element));
    }
    // Progress is reported after each triangle with its zero-based number, so the last report is
    // triangles - 1.
    status.SetProgress(int(t), triangles, kProgressNormal);
  }
  return resolved;
}

}  // namespace zorb3d
