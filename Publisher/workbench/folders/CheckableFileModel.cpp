/*
 * Adds check boxes to the first column of a file system model, keeping the marks in a set of paths
 * rather than in rows so they outlast the rows the model rebuilds. SetChecked and setData update
 * the set and notify views. flags and data show the marks only while check boxes are switched on.
 */
#include "CheckableFileModel.h"

namespace zorb3d {

void CheckableFileModel::SetCheckable(bool checkable) {
  if (checkable_ == checkable) return;
  // A full reset makes views ask again for flags and data on every row, since check boxes appear
  // or vanish everywhere at once.
  beginResetModel();
  checkable_ = checkable;
  endResetModel();
}

void CheckableFileModel::SetChecked(const QString& path, bool checked) {
  if (checked)
    checked_.insert(path);
  else
    checked_.remove(path);
  // A path the model has not loaded has no valid index; its mark is still kept and shows once the
  // row appears.
  const QModelIndex entry = index(path);
  if (entry.isValid()) emit dataChanged(entry, entry, {Qt::CheckStateRole});
}

Qt::ItemFlags CheckableFileModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QFileSystemModel::flags(index);
  if (checkable_ && index.isValid() && index.column() == 0) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant CheckableFileModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::CheckStateRole && checkable_ && index.isValid() && index.column() == 0)
    return checked_.contains(filePath(index)) ? Qt::Checked : Qt::Unchecked;
  return QFileSystemModel::data(index, role);
}

bool CheckableFileModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !checkable_ || !index.isValid())
    return QFileSystemModel::setData(index, value, role);
  // Any state other than Checked, including PartiallyChecked, clears the mark.
  SetChecked(filePath(index), value.toInt() == Qt::Checked);
  return true;
}

}  // namespace zorb3d
