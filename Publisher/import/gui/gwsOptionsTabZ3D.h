#pragma once
// The Converter tab: the options of an import and the description of the control under the mouse.
#include <QWidget>
#include <array>

#include "PublisherState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zorb3d {

class TgwsOptionsTabFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TgwsOptionsTabFrame(ConverterOptions& options, QWidget* parent = nullptr);

  // Updates the flags from the controls and returns the switch text.
  QString BuildConverterSwitches();
  // Fills the up-axis and colour lists, then shows the option values.
  void FillConverterTab();
  // Sets every control from the option values.
  void ShowConverterOptions();
  // The "Default" button.
  void ResetConverterOptions();
  void ShowDescription(int index);

  QCheckBox* CheckBox(int switchIndex) const { return switchBoxes_[std::size_t(switchIndex)]; }
  QCheckBox* NoBaseSceneBox() const { return noBaseScene_; }
  QCheckBox* AutoExportBox() const { return autoExport_; }
  QCheckBox* ReverseTrianglesBox() const { return reverseTriangles_; }
  QCheckBox* NormalizeDataBox() const { return normalizeData_; }
  QComboBox* UpAxisList() const { return upAxis_; }
  QComboBox* ColourList() const { return colours_; }
  QPushButton* DefaultButton() const { return default_; }
  QLabel* Description() const { return description_; }
  int DescriptionPaints() const { return descriptionPaints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ColourChosen(int index);
  void FocusChanged(QWidget* old, QWidget* now);
  void WatchForDescription(QWidget* control, int index);

  ConverterOptions& options_;
  QWidget* directives_;
  QWidget* descriptionPanel_;
  std::array<QCheckBox*, 6> switchBoxes_{};
  QCheckBox* noBaseScene_;
  QCheckBox* autoExport_;
  QCheckBox* reverseTriangles_;
  QCheckBox* normalizeData_;
  QWidget* upAxisPanel_;
  QComboBox* upAxis_;
  QComboBox* colours_;
  QPushButton* setPaths_;
  QPushButton* default_;
  QLabel* description_;
  std::array<bool, 15> descriptionShown_{};
  int descriptionPaints_ = 0;
};

}  // namespace zorb3d
