// Brevlo, the update checker of ZORB 3D.
#include "ucBrevloForm.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zorb3d::TucBrevloForm form;
  form.show();
  return app.exec();
}
