#pragma once
// The update checker's window.
#include <QWidget>

namespace zorb3d {

class TucBrevloForm : public QWidget {
  Q_OBJECT
 public:
  explicit TucBrevloForm(QWidget* parent = nullptr);
};

}  // namespace zorb3d
