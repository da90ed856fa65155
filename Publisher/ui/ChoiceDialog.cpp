/*
 * Builds a modal question dialog from a ChoiceRequest: a question icon, an optional enlarged
 * instruction, optional wrapped content, an optional verification check box and two buttons. Each
 * button ends the dialog with its own result code, and Ask turns the exec() result and the check
 * box state into a ChoiceAnswer.
 */
#include "ChoiceDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zorb3d {

ChoiceDialog::ChoiceDialog(const ChoiceRequest& request, QWidget* owner)
    : QDialog(owner), first_(new QPushButton(request.firstButton)), second_(new QPushButton(request.secondButton)) {
  setObjectName(QStringLiteral("ChoiceDialog"));
  setWindowTitle(request.title);
  setModal(true);

  auto* icon = new QLabel;
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(side, side));
  icon->setAlignment(Qt::AlignTop);

  auto* texts = new QVBoxLayout;
  if (!request.instruction.isEmpty()) {
    auto* instruction = new QLabel(request.instruction);
    instruction->setObjectName(QStringLiteral("Instruction"));
    QFont font = instruction->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    instruction->setFont(font);
    instruction->setStyleSheet(QStringLiteral("color: #1d5a9e;"));
    texts->addWidget(instruction);
  }
  if (!request.content.isEmpty()) {
    auto* content = new QLabel(request.content);
    content->setObjectName(QStringLiteral("Content"));
    content->setWordWrap(true);
    texts->addWidget(content);
  }
  texts->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addSpacing(8);
  top->addLayout(texts, 1);

  auto* buttons = new QHBoxLayout;
  if (!request.verification.isEmpty()) {
    verification_ = new QCheckBox(request.verification);
    buttons->addWidget(verification_);
  }
  buttons->addStretch();
  buttons->addWidget(first_);
  buttons->addWidget(second_);
  // The second button is the default, so Enter answers with it; the first button does not become
  // an auto default when it has focus.
  first_->setAutoDefault(false);
  second_->setDefault(true);
  second_->setFocus();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(10);
  layout->addLayout(buttons);
  setMinimumWidth(360);

  connect(first_, &QPushButton::clicked, this, [this] { done(100); });
  connect(second_, &QPushButton::clicked, this, [this] {
    // The flag is set as well as the code, so only this button's click counts as the second
    // choice, not some other path that ends with 101.
    secondChosen_ = true;
    done(101);
  });
}

bool ChoiceDialog::Verified() const { return verification_ && verification_->isChecked(); }

ChoiceAnswer ChoiceDialog::Ask() {
  adjustSize();
  if (QWidget* owner = parentWidget()) move(owner->frameGeometry().center() - rect().center());
  const int result = exec();
  // Any other result, such as the rejection code 0 from Escape or the title bar's close, gives
  // Choice::First; the check box state is returned either way, and it is false when there is no
  // check box.
  return {result == 101 && secondChosen_ ? Choice::Second : Choice::First, Verified()};
}

}  // namespace zorb3d
