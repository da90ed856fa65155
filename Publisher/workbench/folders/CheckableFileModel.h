#pragma once
// A file system model whose entries can carry check boxes (the Minify list): the check marks are
// kept by path, so they survive the model's own refreshes.
#include <QFileSystemModel>
#include <QSet>

namespace zorb3d {

class CheckableFileModel : public QFileSystemModel {
  Q_OBJECT
 public:
  using QFileSystemModel::QFileSystemModel;

  // Shows or hides the check boxes; the marks are kept either way.
  void SetCheckable(bool checkable);
  bool Checkable() const { return checkable_; }
  bool IsChecked(const QString& path) const { return checked_.contains(path); }
  void SetChecked(const QString& path, bool checked);

  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  bool checkable_ = false;
  QSet<QString> checked_;
};

}  // namespace zorb3d
