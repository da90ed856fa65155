#pragma once
// The viewer's address history: distinct addresses in order of first visit, walked by Back and
// Forward (not the browser's own history). It is also the item list of the address box.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zorb3d {

class AddressHistory {
 public:
  // Start-up: the home address becomes item 0 (moved there if already listed) and current.
  void SetHome(const QString& homeAddress);
  // Empties the list and the current address (the address box cleared).
  void Clear();

  // The rule applied before each navigation. Appends the address and makes it current when it is
  // not empty, is no DNS error page, is not yet listed and the navigation targets no named
  // frame. Returns whether it was appended.
  bool BeforeNavigate(const QString& url, const QString& targetFrameName);

  // The address to navigate to, already made current; nothing when there is no such entry.
  std::optional<QString> Back();
  std::optional<QString> Forward();
  QString Home();

  const QStringList& Items() const { return items_; }
  const QString& Current() const { return current_; }
  const QString& HomeAddress() const { return home_; }

 private:
  QStringList items_;
  QString current_;
  QString home_;
};

// What the address box's Go does with a text: nothing for blank text, the file URL of an
// existing folder, otherwise the text itself.
std::optional<QString> GoTarget(const QString& text, const std::function<bool(const QString&)>& isFolder);

}  // namespace zorb3d
