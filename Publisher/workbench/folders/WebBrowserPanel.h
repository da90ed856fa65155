#pragma once
// The "Browsers" folder tab and the run buttons of the Source toolbar: the list of web browsers
// (JamFileList1) with its "Auto" and "Remove" buttons and the executables dropped on it, and the
// five run buttons that open the scene page in those browsers.
#include <QIcon>
#include <QObject>
#include <array>
#include <memory>

#include "WebBrowserList.h"

class QListWidget;
class QToolButton;
class QWidget;

namespace zorb3d {

class FolderTabHeader;
class ImageButton;
class Pauses;
class StatusChannels;

// The icon of a browser's executable: the icon theme's icon of its name, else the icon of its
// file type, else a standard icon.
QIcon BrowserIcon(const QString& path);

class WebBrowserPanel : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRefusedHintTime = 2000;
  static constexpr int kNothingToRemoveHintTime = 1800;

  // Puts the buttons into `header` and the list onto `page`; `runButtons` are Image1 to Image5.
  WebBrowserPanel(FolderTabHeader* header, QWidget* page, const std::array<ImageButton*, 5>& runButtons,
                  QObject* parent);
  ~WebBrowserPanel() override;

  // The saved entries, the status channels and the window's pauses; until bound, nothing happens.
  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses);
  // Where Auto looks for browsers (the file system root unless tests say otherwise).
  void SetSearchRoot(const QString& root) { searchRoot_ = root; }

  QListWidget* List() const { return JamFileList1; }
  QToolButton* AutoButton() const { return autoButton_; }
  QToolButton* RemoveButton() const { return removeButton_; }
  WebBrowserList* Browsers() const { return browsers_.get(); }
  bool BrowserDropPending() const { return browserDropPending_; }

  void RefreshBrowserList();
  void RefreshBrowserButtons();
  // A run button: the scene page in the browsers of `slot`; returns how many started.
  int RunInBrowser(int slot);

  void AutoClick();
  void RemoveClick();
  // A drop on the list is accepted only when its first file is an executable.
  bool JamFileList1DragAccept(const QStringList& paths);
  // The files of a drop: refused with a hint, or listed, the first one stored when there is room.
  void JamFileList1Drop(const QStringList& paths);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowHint(const QString& text, int milliseconds);
  void ShowList();

  QListWidget* JamFileList1;
  QToolButton* autoButton_;
  QToolButton* removeButton_;
  std::array<ImageButton*, 5> runButtons_;
  std::unique_ptr<WebBrowserList> browsers_;
  PublisherState* state_ = nullptr;
  StatusChannels* status_ = nullptr;
  Pauses* pauses_ = nullptr;
  QString searchRoot_ = QStringLiteral("/");
  bool browserDropPending_ = false;
};

}  // namespace zorb3d
