#pragma once
// The language menu of the tab area's language button: "XX" and the nine interface languages,
// those without a translation disabled.
#include <QMenu>

namespace zorb3d {

class LanguageMenu : public QMenu {
  Q_OBJECT
 public:
  explicit LanguageMenu(QWidget* parent);

 signals:
  void TranslationOffered();               // "XX"
  void LanguageChosen(int languageIndex);  // 1 to 9
};

}  // namespace zorb3d
