#pragma once
// The two-button question dialog: the second button is the default and the only declining
// answer; closing the dialog in any other way counts as the first button.
#include <QDialog>

#include "StatusChannels.h"

class QCheckBox;
class QPushButton;

namespace zorb3d {

class ChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  ChoiceDialog(const ChoiceRequest& request, QWidget* owner);
  // Runs the dialog modally, centred on its owner.
  ChoiceAnswer Ask();
  QPushButton* FirstButton() const { return first_; }
  QPushButton* SecondButton() const { return second_; }
  bool Verified() const;

 private:
  QPushButton* first_;
  QPushButton* second_;
  QCheckBox* verification_ = nullptr;
  bool secondChosen_ = false;
};

}  // namespace zorb3d
