#pragma once
// The update checker's one window. When first shown it checks the server's version file; only
// a check that found an update enables Update, which downloads the installer, verifies it
// against the checksum the server publishes beside it and starts it.
#include <QMessageBox>
#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zorb3d {

class GuiPause;
class Pauses;
class WebCopy;

// Where the window finds the outside world; tests replace it.
struct BrevloEnvironment {
  QString documentsDir;  // empty: cannot be located
  QString programDir;
  QString dataDir;  // the user's data folder, used while no workspace exists; empty: unknown
};
BrevloEnvironment SystemBrevloEnvironment();

class TucBrevloForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kPictureSize{557, 259};

  // Finds AppDir; throws Error when the documents folder cannot be located.
  explicit TucBrevloForm(const BrevloEnvironment& environment = SystemBrevloEnvironment(), QWidget* parent = nullptr);
  ~TucBrevloForm() override;

  // The application title ("norvane Update"), also the title of every message box.
  static QString ApplicationTitle();

  // Replaces the fixed waits (the tests switch them off).
  void SetPauses(Pauses& pauses) { pauses_ = &pauses; }
  const QString& AppDir() const { return appDir_; }
  // True once the check that runs when the window is first shown has ended.
  bool CheckDone() const { return checkDone_; }

  // Event handlers.
  void FormShow();
  void Button1Click();
  void Button2Click();
  void WebCopy1ConnectError();
  void WebCopy1Error(int code);
  void WebCopy1ErrorInfo(int code, const QString& text);
  void WebCopy1TooLarge(const QString& why);
  void WebCopy1CopyProgress(int fileIndex, qint64 bytesDone, qint64 bytesTotal);
  void WebCopy1CopyDone();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void CreateControls();
  void RunCheck();
  bool FetchVersionFile();
  bool CompareVersions();  // true: the installed release is current
  void DownloadInstaller();
  void RunInstaller();
  QByteArray FetchChecksum();
  bool Download(WebCopy& copy, const QUrl& url, qint64 maxBytes);
  void ShowMessage(QMessageBox::Icon icon, const QString& text);
  void SetLabel3(const QString& text);

  QString appDir_;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  WebCopy* WebCopy1 = nullptr;
  WebCopy* checksumCopy_ = nullptr;  // the installer's checksum, fetched without reports
  std::unique_ptr<GuiPause> guiPause_;
  Pauses* pauses_ = nullptr;
  bool shown_ = false;
  bool closing_ = false;
  bool checkDone_ = false;
  bool updateFound_ = false;
  QPoint dragOffset_;
};

}  // namespace zorb3d
