/*
 * Keeps the viewer's addresses as a list with a current entry; Back and Forward step by the
 * current address's index in that list, so list order, not the order of later visits, decides
 * where they lead.
 */
#include "AddressHistory.h"

#include <QFileInfo>
#include <QUrl>

namespace zorb3d {

void AddressHistory::SetHome(const QString& homeAddress) {
  home_ = homeAddress;
  // Removing it first keeps the home address listed once, at index 0.
  items_.removeAll(homeAddress);
  items_.insert(0, homeAddress);
  current_ = homeAddress;
}

void AddressHistory::Clear() {
  items_.clear();
  // home_ is kept, so Home still works after a clear.
  current_.clear();
}

bool AddressHistory::BeforeNavigate(const QString& url, const QString& targetFrameName) {
  if (url.isEmpty() || url.contains(QStringLiteral("dnserror.htm")) || items_.contains(url) ||
      !targetFrameName.isEmpty())
    return false;
  current_ = url;
  items_.append(url);
  return true;
}

std::optional<QString> AddressHistory::Back() {
  const qsizetype i = items_.indexOf(current_);
  // Index 0 or -1 (current not listed, as after Clear) gives nothing.
  if (i <= 0) return std::nullopt;
  current_ = items_.at(i - 1);
  return current_;
}

std::optional<QString> AddressHistory::Forward() {
  const qsizetype i = items_.indexOf(current_);
  if (i < 0 || i >= items_.size() - 1) return std::nullopt;
  current_ = items_.at(i + 1);
  return current_;
}

QString AddressHistory::Home() {
  current_ = home_;
  return current_;
}

std::optional<QString> GoTarget(const QString& text, const std::function<bool(const QString&)>& isFolder) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  if (isFolder(text)) return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()).toString();
  return text;
}

}  // namespace zorb3d
