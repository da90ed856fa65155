#pragma once
// Answers the next modal dialog from a timer, because a modal dialog blocks the test.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace zorb3d::testing {

// Calls `answer` with the first modal widget that appears within `timeoutMs`.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = 10000) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, answer, timeoutMs] {
    *waited += 20;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      answer(modal);
    } else if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(20);
}

// Answers the next modal widget, a non-native file dialog, with `path` typed as a new file's name.
inline void AnswerFileDialog(const QString& path) {
  AnswerNextModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!name) {
      modal->close();  // not the expected dialog: the caller finds no answer
      return;
    }
    dialog->setDirectory(QFileInfo(path).absolutePath());
    name->setText(QFileInfo(path).fileName());
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
}

// Records the text of every message box that appears and accepts it, until stopped.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        formats << box->textFormat();
        box->accept();
      }
    });
    timer_.start(20);
  }
  QStringList texts;
  QList<Qt::TextFormat> formats;

 private:
  QTimer timer_;
};

}  // namespace zorb3d::testing
