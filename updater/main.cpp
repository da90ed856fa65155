// Brevlo, the update checker of ZORB 3D: one window that checks the download server for a newer
// release and installs it on request.
#include <QApplication>
#include <QMessageBox>

#include "Errors.h"
#include "ucBrevloForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(zorb3d::TucBrevloForm::ApplicationTitle());
  try {
    zorb3d::TucBrevloForm form;
    form.show();
    return app.exec();
  } catch (const zorb3d::Error& error) {
    QMessageBox::critical(nullptr, zorb3d::TucBrevloForm::ApplicationTitle(), error.text());
    return 1;
  }
}
