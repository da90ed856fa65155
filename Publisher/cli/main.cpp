// zorb3d-cli: the publisher's operations for scripts and batch use.
#include <QCoreApplication>
#include <QStringList>

#include "CommandLine.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  return zorb3d::cli::Run(QCoreApplication::arguments().mid(1));
}
