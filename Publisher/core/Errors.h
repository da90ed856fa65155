#pragma once
#include <QString>
#include <cerrno>
#include <stdexcept>

namespace zorb3d {

// An operation's failure carrying the text shown to the user.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// The last system error code, or `fallback` when none is set.
inline int LastErrorCode(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace zorb3d
