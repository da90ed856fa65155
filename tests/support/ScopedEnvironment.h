/*
 * Saves the variable's value and whether it existed, then restores exactly that state at scope
 * end. A variable that was set but empty therefore comes back set and empty, not removed.
 */
#pragma once
// Sets (or, with a null value, unsets) an environment variable for one scope.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace zorb3d::testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    // A null QByteArray unsets the variable, while an empty non-null one sets it to empty.
    Set(value.isNull() ? std::nullopt : std::optional<QByteArray>(value));
  }
  ~ScopedEnvironment() { Set(had_ ? std::optional<QByteArray>(saved_) : std::nullopt); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<QByteArray>& value) const {
    if (value)
      qputenv(name_, *value);
    else
      qunsetenv(name_);
  }

  const char* name_;
  QByteArray saved_;
  // Needed because qgetenv gives an empty array both when the variable is unset and when it is
  // empty.
  bool had_;
};

}  // namespace zorb3d::testing
