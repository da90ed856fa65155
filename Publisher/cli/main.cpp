// zorb3d-cli: the publisher's operations for scripts and batch use.
#include <QCoreApplication>
#include <QStringList>
#include <clocale>

#include "CommandLine.h"
#include "FileNames.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // numbers written by the publisher use '.', whatever the locale
  // Arguments decoded so that a file name that is not UTF-8 still opens (arguments() loses its bytes).
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << zorb3d::DecodeFileName(argv[i]);
  return zorb3d::cli::Run(arguments);
}
