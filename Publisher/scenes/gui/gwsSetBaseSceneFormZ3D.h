#pragma once
// The base scene window: a small frameless window over the main window where the user adds the
// current scene to the base scene list, and sets, removes or resets the template.
#include <QWidget>
#include <optional>

#include "BaseSceneList.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zorb3d {

class Pauses;

class TgwsSetBaseSceneForm : public QWidget, public BaseSceneListView {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{375, 275};
  static constexpr int kAcknowledgeMs = 500;
  static constexpr qreal kDragOpacity = 128 / 255.0;

  // `host` carries the state and the page rebuild; `pauses` holds the Default acknowledgement.
  TgwsSetBaseSceneForm(BaseSceneHost host, Pauses& pauses, QWidget* mainWindow);

  // Opens the window centred on the main window, not modally; a name replaces the name box's text.
  void ShowBaseSceneList(const std::optional<QString>& name);

  QWidget* AdvPanel2;
  QLabel* Image1;
  QLabel* Label3;
  QLabel* Label2;
  QLineEdit* Edit1;
  QListWidget* FileListBoxEx1;
  QPushButton* Button4;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QLabel* Label1;

  void Button4Click();  // Add
  void Button1Click();  // Set
  void Button2Click();  // Remove
  void Button3Click();  // Default
  void Image1Click();   // Close

  // BaseSceneListView
  QStringList Entries() const override;
  void SetEntries(const QStringList& entries) override;
  int SelectedIndex() const override;
  void ClearSelection() override;
  void RemoveEntry(int index) override;
  void SetStatusLine(const QString& text) override;
  void AcknowledgeDefault() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void AdvPanel2MouseDown(const QPoint& globalPosition);
  void AdvPanel2MouseMove(const QPoint& globalPosition);
  void AdvPanel2MouseUp();

  BaseSceneHost host_;
  Pauses& pauses_;
  QWidget* mainWindow_;
  std::optional<QPoint> dragOffset_;  // moving by hand where the window system does not move it
};

}  // namespace zorb3d
