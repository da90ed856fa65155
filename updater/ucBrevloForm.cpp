/*
 * Runs the update checker's window. The constructor resolves AppDir and builds controls at fixed
 * positions over a background picture. The first showEvent queues FormShow, which downloads and
 * compares the version file and enables Button1 when an update exists. Button1Click then downloads
 * the installer with WebCopy1, fetches its checksum with checksumCopy_, verifies it and starts it.
 * Downloads and message boxes run nested event loops, so closing_ is checked after them to stop
 * work once the window closes; WebCopy1's signals drive the messages, the progress bar and Label3.
 */
#include "ucBrevloForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "BrevloPicture.h"
#include "DownloadProgress.h"
#include "Errors.h"
#include "GuiPause.h"
#include "Installer.h"
#include "InstanceProbe.h"
#include "Platform.h"
#include "UpdatePaths.h"
#include "VersionFile.h"
#include "WebCopy.h"

namespace zorb3d {
namespace {

// Sizes are in pixels, like the fixed geometry of every control, so text keeps fitting the
// picture.
QFont TahomaLike(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font, const QColor& ink) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ink);
  label->setPalette(palette);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(place);
  button->setFont(TahomaLike(12, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

BrevloEnvironment SystemBrevloEnvironment() { return {DocumentsFolder(), ProgramFolder(), UserDataFolder()}; }

TucBrevloForm::TucBrevloForm(const BrevloEnvironment& environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), guiPause_(std::make_unique<GuiPause>()) {
  pauses_ = guiPause_.get();
  setObjectName(QStringLiteral("TucBrevloForm"));
  // UpdateAppDir may throw Error, which leaves the constructor, so no window exists without an
  // AppDir.
  appDir_ = UpdateAppDir(environment.documentsDir, environment.programDir, environment.dataDir);
  setWindowTitle(tr("ZORB 3D Update"));
  CreateControls();
  setFixedSize(kPictureSize);
  // Without a primary screen the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TucBrevloForm::~TucBrevloForm() = default;

QString TucBrevloForm::ApplicationTitle() { return tr("norvane Update"); }

void TucBrevloForm::CreateControls() {
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(0, 0), kPictureSize));
  Image1->setPixmap(UpdateBackground(kPictureSize));

  const QColor ink(24, 38, 24);
  Label1 = MakeLabel(this, "Label1", QRect(78, 16, 380, 40), TahomaLike(19, true), Qt::white);
  Label1->setText(tr("ZORB 3D Update Available"));
  Label2 = MakeLabel(this, "Label2", QRect(26, 92, 505, 24), TahomaLike(14, true), ink);
  Label2->setText(tr("Application Package Release"));
  Label3 = MakeLabel(this, "Label3", QRect(26, 120, 505, 58), TahomaLike(12, false), QColor(52, 72, 52));
  Label3->setText(tr("Notices"));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Label2 and Label3 show texts taken from the server's version file, so they are rendered as
  // plain text, not markup.
  Label3->setTextFormat(Qt::PlainText);
  Label2->setTextFormat(Qt::PlainText);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(26, 184, 505, 10);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid #9dbb98; border-radius: 4px; background: white; }"
                     "QProgressBar::chunk { background: #00a000; border-radius: 3px; }"));
  ProgressBar1->hide();

  Button1 = MakeButton(this, "Button1", QRect(331, 212, 96, 30));
  Button1->setText(tr("Update"));
  Button1->setDefault(true);
  Button1->setEnabled(false);  // until a check finds an update
  Button2 = MakeButton(this, "Button2", QRect(435, 212, 96, 30));
  Button2->setText(tr("Close"));
  connect(Button1, &QPushButton::clicked, this, &TucBrevloForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TucBrevloForm::Button2Click);

  WebCopy1 = new WebCopy(this);
  WebCopy1->setObjectName(QStringLiteral("WebCopy1"));
  connect(WebCopy1, &WebCopy::ConnectError, this, &TucBrevloForm::WebCopy1ConnectError);
  connect(WebCopy1, &WebCopy::ErrorCode, this, &TucBrevloForm::WebCopy1Error);
  connect(WebCopy1, &WebCopy::ErrorInfo, this, &TucBrevloForm::WebCopy1ErrorInfo);
  connect(WebCopy1, &WebCopy::TooLarge, this, &TucBrevloForm::WebCopy1TooLarge);
  connect(WebCopy1, &WebCopy::CopyProgress, this, &TucBrevloForm::WebCopy1CopyProgress);
  connect(WebCopy1, &WebCopy::CopyDone, this, &TucBrevloForm::WebCopy1CopyDone);
  // Only TooLarge is connected, so the checksum copy's other failures show nothing, and
  // FetchChecksum returns empty.
  checksumCopy_ = new WebCopy(this);
  connect(checksumCopy_, &WebCopy::TooLarge, this, &TucBrevloForm::WebCopy1TooLarge);
}

void TucBrevloForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // Queued so the check starts after the window has appeared. shown_ limits it to the first show,
  // since showEvent comes again after the window is hidden and shown.
  QMetaObject::invokeMethod(this, &TucBrevloForm::FormShow, Qt::QueuedConnection);
}

void TucBrevloForm::closeEvent(QCloseEvent* event) {
  // Code that returns from a nested download loop checks closing_ and stops. Abort ends running
  // copies without their reports.
  closing_ = true;
  WebCopy1->Abort();
  checksumCopy_->Abort();
  event->accept();
}

void TucBrevloForm::mousePressEvent(QMouseEvent* event) {
  // The frameless window has no title bar, so a left-button drag moves it, keeping the press point
  // under the cursor.
  if (event->button() == Qt::LeftButton) dragOffset_ = event->globalPosition().toPoint() - pos();
}

void TucBrevloForm::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
}

void TucBrevloForm::FormShow() {
  RunCheck();
  // This is set however the check ended, whether current, update, error or closed.
  checkDone_ = true;
}

void TucBrevloForm::RunCheck() {
  try {
    const bool fetched = FetchVersionFile();
    // If the window closed during the download, no message follows.
    if (closing_) return;
    if (!fetched) {
      ShowMessage(
          QMessageBox::Warning,
          tr("Update Check Could Not Proceed. Please Make Sure that this Machine is Connected to the internet"));
      close();
      return;
    }
    if (CompareVersions()) {
      ShowMessage(QMessageBox::NoIcon, tr("The Latest Version of ZORB 3D V1 is Present on this Machine"));
      close();
      return;
    }
    updateFound_ = true;
    Button1->setEnabled(true);
  } catch (const Error& error) {
    // Errors from making the folder or checking the file (too large, malformed, wrong installer
    // name) end here, and Button1 stays disabled.
    if (!closing_) ShowMessage(QMessageBox::Critical, error.text());
  } catch (const std::exception&) {
    if (!closing_) ShowMessage(QMessageBox::Critical, tr("Update Failed"));
  }
}

bool TucBrevloForm::FetchVersionFile() {
  MakeUpdateFolder(appDir_);
  Download(*WebCopy1, VersionFileUrl(), kVersionFileMaxBytes);
  ProgressBar1->setValue(0);
  ProgressBar1->repaint();
  // Existence is enough because WebCopy removes the target of any copy that did not complete.
  return QFile::exists(VersionFilePath(appDir_));
}

bool TucBrevloForm::CompareVersions() {
  const VersionCheckResult result =
      CheckVersionFile(VersionFilePath(appDir_), InstalledRelease(), InstallerUrl().fileName());
  if (result.outcome == VersionCheck::Unreadable) {
    ShowMessage(QMessageBox::Critical, tr("I/O Error Version Check"));
    // After the I/O message, RunCheck ends the check as it does for a current release.
    return true;
  }
  if (result.outcome == VersionCheck::Current) return true;
  Label3->setText(result.noticeLine);
  Label2->setText(result.releaseLine);
  return false;
}

void TucBrevloForm::Button1Click() {
  // Clicks are ignored without a found update or while either copy runs.
  if (!updateFound_ || WebCopy1->Running() || checksumCopy_->Running()) return;
  try {
    if (PublisherIsRunning()) {
      ShowMessage(QMessageBox::Information, tr("Please Close ZORB 3D Before Updating"));
      return;
    }
    ProgressBar1->show();
    try {
      DownloadInstaller();
    } catch (const std::exception&) {
      if (!closing_) ShowMessage(QMessageBox::Warning, tr("Download of Update Failed"));
    }
    if (closing_) return;
    pauses_->Pause(50);
    RunInstaller();
    close();
  } catch (const std::exception&) {
    if (!closing_) ShowMessage(QMessageBox::Critical, tr("Update Failed"));
  }
}

void TucBrevloForm::DownloadInstaller() {
  ProgressBar1->setValue(0);
  ProgressBar1->repaint();
  SetLabel3(tr("Updated Started"));
  SetLabel3(tr("Download Started"));
  SetLabel3(tr("Downloading Update"));
  MakeUpdateFolder(appDir_);
  Download(*WebCopy1, InstallerUrl(), kInstallerMaxBytes);
  pauses_->Pause(650);
}

void TucBrevloForm::RunInstaller() {
  // The check made sure that line 9 names this file.
  const QString path = DownloadTarget(InstallerUrl(), UpdateFolder(appDir_));
  if (!QFile::exists(path)) {
    ShowMessage(QMessageBox::Warning, tr("Install File Not Found"));
    return;
  }
  // A failed checksum download gives an empty array, which VerifyInstaller judges like any other.
  const QByteArray checksum = FetchChecksum();
  if (closing_) return;
  switch (VerifyInstaller(path, checksum)) {
    case InstallerCheck::Verified:
      break;
    case InstallerCheck::NoChecksum:
      // The unverified installer is deleted, so it cannot be started later from the update folder.
      QFile::remove(path);
      ShowMessage(QMessageBox::Critical, tr("Update Not Verified. The Server Publishes No Checksum for the "
                                            "Installer. It Was Deleted and Nothing Was Started"));
      return;
    case InstallerCheck::Mismatch:
      QFile::remove(path);
      ShowMessage(QMessageBox::Critical, tr("Update Not Verified. The Installer Does Not Match the Checksum "
                                            "Published for It. It Was Deleted and Nothing Was Started"));
      return;
  }
  // StartInstaller returns an empty string on success and a message otherwise.
  if (const QString failure = StartInstaller(path); !failure.isEmpty()) ShowMessage(QMessageBox::Critical, failure);
}

QByteArray TucBrevloForm::FetchChecksum() {
  const QUrl url = ChecksumUrl();
  if (!Download(*checksumCopy_, url, kChecksumFileMaxBytes)) return {};
  QFile file(DownloadTarget(url, UpdateFolder(appDir_)));
  QByteArray text;
  // At most kChecksumFileMaxBytes is read, and the file is removed whether or not it opened.
  if (file.open(QIODevice::ReadOnly)) text = file.read(kChecksumFileMaxBytes);
  file.close();
  file.remove();
  return text;
}

bool TucBrevloForm::Download(WebCopy& copy, const QUrl& url, qint64 maxBytes) {
  // Button1 is disabled during the nested loop so no second click starts a download; it is
  // re-enabled only when an update was found.
  Button1->setEnabled(false);
  const bool copied = copy.Copy(url, UpdateFolder(appDir_), maxBytes);
  Button1->setEnabled(updateFound_);
  return copied;
}

void TucBrevloForm::Button2Click() { close(); }

void TucBrevloForm::WebCopy1ConnectError() { ShowMessage(QMessageBox::Critical, tr("Failed To Connect")); }

void TucBrevloForm::WebCopy1Error(int) { ShowMessage(QMessageBox::Critical, tr("Failed To Download Update")); }

void TucBrevloForm::WebCopy1ErrorInfo(int code, const QString& text) {
  ShowMessage(QMessageBox::Critical, tr("Update Failed. Error Code %1 %2").arg(QString::number(code), text));
}

void TucBrevloForm::WebCopy1TooLarge(const QString& why) {
  ShowMessage(QMessageBox::Critical, tr("Update Failed: %1").arg(why));
}

void TucBrevloForm::WebCopy1CopyProgress(int, qint64 bytesDone, qint64 bytesTotal) {
  SetLabel3(ProgressText(bytesDone, bytesTotal));
  ProgressBar1->setValue(ProgressPercent(bytesDone, bytesTotal));
  ProgressBar1->repaint();
}

void TucBrevloForm::WebCopy1CopyDone() { SetLabel3(tr("Download Completed. Starting Installer. Please Stand By...")); }

void TucBrevloForm::ShowMessage(QMessageBox::Icon icon, const QString& text) {
  // The box is modal, and it runs plain text, so server-supplied texts are not rendered as rich
  // text.
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TucBrevloForm::SetLabel3(const QString& text) {
  Label3->setText(text);
  // repaint paints at once rather than at the next event-loop pass, so texts set in a row between
  // waits are seen.
  Label3->repaint();
}

}  // namespace zorb3d
