#pragma once
// The documents window: read-me, dependencies and credits beside the main window.
#include <QWidget>

class QTabWidget;

namespace zorb3d {

class TdfDocumentsForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kSize{412, 517};

  explicit TdfDocumentsForm(QWidget* mainWindow);
  QTabWidget* Pages() const { return pages_; }

 public slots:
  // Shows the window centred on the main window, without waiting for it.
  void ShowBeside();

 private:
  QWidget* mainWindow_;
  QTabWidget* pages_;
};

}  // namespace zorb3d
