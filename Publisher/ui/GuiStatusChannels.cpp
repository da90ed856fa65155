/*
 * Carries the program's status output onto the main window's widgets: lines in the status box, the
 * status bar label, the progress bar, and modal boxes and dialogs owned by StatusWidgets::owner.
 * Info texts go to one alert window, made on first use. Status lines and a finished progress bar
 * add short fixed pauses through pause_, which SetPausesEnabled can switch off.
 */
#include "GuiStatusChannels.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QUrl>
#include <cerrno>

#include "AlertWindow.h"
#include "ChoiceDialog.h"
#include "InfoTexts.h"
#include "Pictures.h"
#include "Platform.h"
#include "StatusBox.h"

namespace zorb3d {

GuiStatusChannels::GuiStatusChannels(StatusWidgets widgets) : w_(widgets) {}

GuiStatusChannels::~GuiStatusChannels() { delete alert_; }

void GuiStatusChannels::ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) {
  // Every report, including a clearing one, first waits 50 ms while the windows repaint.
  pause_.Pause(50);
  // A clearing call ignores text and leaves the status bar as it was.
  if (clear) {
    w_.statusBox->ClearLines();
  } else {
    w_.statusBox->AppendLine(text, bold, colour);
    SetStatusBar(text);
  }
  w_.statusBox->repaint();
}

void GuiStatusChannels::SetStatusBar(const QString& text) {
  w_.statusLabel->setText(text);
  w_.statusLabel->repaint();
}

void ShowSystemErrorBox(int code, QWidget* owner) {
  const QString text = SystemErrorText(code);
  if (text.isEmpty()) return;
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);  // file names and page messages are no markup
  box.exec();
}

void GuiStatusChannels::ShowSystemError(int code) { ShowSystemErrorBox(code, w_.owner); }

void GuiStatusChannels::SetProgress(int position, int maximum, int style) {
  QProgressBar* bar = w_.progressBar;
  bar->setVisible(true);
  // kProgressMarquee turns busy mode on and kProgressNormal turns it off; any other style keeps
  // the mode the last call stored on the bar.
  const bool marquee = style == kProgressMarquee || (style != kProgressNormal && bar->property("marquee").toBool());
  bar->setProperty("marquee", marquee);
  if (marquee) {
    bar->setRange(0, 0);  // a busy indicator
  } else {
    bar->setRange(0, maximum);
  }
  // Reaching the maximum finishes the bar: it is filled, hidden and repainted with its neighbour,
  // then a 100 ms pause follows. For example, position 40 of 40 hides the bar, while 39 of 40
  // shows 39.
  if (position == maximum) {
    bar->setValue(maximum);
    bar->setValue(maximum - 1);
    bar->setValue(maximum);
    bar->setVisible(false);
    bar->repaint();
    if (w_.progressNeighbour) w_.progressNeighbour->repaint();
    pause_.Pause(100);
  } else if (!marquee) {
    // A negative position shows as empty; in busy mode the value is left alone because the range
    // is 0 to 0.
    bar->setValue(position < 0 ? 0 : position);
  }
  bar->repaint();
}

ChoiceAnswer GuiStatusChannels::AskChoice(const ChoiceRequest& request) {
  ChoiceDialog dialog(request, w_.owner);
  return dialog.Ask();
}

AlertWindow* GuiStatusChannels::Alert() {
  if (!alert_) {
    // The window has no parent and is deleted by the destructor; the QPointer turns null if the
    // window is destroyed first.
    alert_ = new AlertWindow;
    QObject::connect(alert_, &AlertWindow::LinkActivated, alert_, [this](const QString& address) {
      // A link the desktop cannot open is reported with the system's text for ENOENT.
      if (!QDesktopServices::openUrl(QUrl(address))) ShowSystemError(ENOENT);
    });
  }
  return alert_;
}

void GuiStatusChannels::ShowInfoText(int kind) {
  const QString markup = InfoTextMarkup(kind);
  if (markup.isEmpty()) return;
  Alert()->ShowMessage(markup, pictures::Glyph(InfoTextPicture(kind), 32));
}

void GuiStatusChannels::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, w_.owner);
  box.setTextFormat(Qt::PlainText);  // file names and page messages are no markup
  box.exec();
}

void GuiStatusChannels::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, w_.owner);
  box.setTextFormat(Qt::PlainText);  // file names and page messages are no markup
  box.exec();
}

void GuiStatusChannels::ShowInformation(const QString& text) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, w_.owner);
  box.setTextFormat(Qt::PlainText);  // file names and page messages are no markup
  box.exec();
}

}  // namespace zorb3d
