// zorb3d-cli: the publisher's operations for scripts and batch use.
#include <QCoreApplication>
#include <QStringList>
#include <clocale>

#include "CommandLine.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // numbers written by the publisher use '.', whatever the locale
  return zorb3d::cli::Run(QCoreApplication::arguments().mid(1));
}
