#include "ucBrevloForm.h"

#include "Platform.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorb3d {

TucBrevloForm::TucBrevloForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TucBrevloForm"));
  setWindowTitle(QStringLiteral("ZORB 3D Update"));
  auto* title = new QLabel(QStringLiteral("<b>ZORB 3D Update</b>"));
  auto* version = new QLabel(QStringLiteral("Installed release: %1").arg(ProgramVersion()));
  auto* notice = new QLabel(QStringLiteral("Checking for updates is not available in this build."));
  auto* close = new QPushButton(QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addWidget(notice);
  layout->addWidget(close, 0, Qt::AlignRight);
  setFixedSize(sizeHint().expandedTo(QSize(360, 140)));
}

}  // namespace zorb3d
