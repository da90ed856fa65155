/*
 * Fills the menu with the "XX" translation offer first, then one item per kInterfaceLanguages
 * entry in table order, disabled when that language is not available. The offer item raises
 * TranslationOffered, and each language item raises LanguageChosen with its entry's index.
 */
#include "LanguageMenu.h"

#include "InterfaceLanguage.h"
#include "Pictures.h"

namespace zorb3d {

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("LanguageMenu"));
  QAction* offer = addAction(QIcon(pictures::LanguageFlag(0)), QStringLiteral("XX"));
  offer->setObjectName(QStringLiteral("LanguageXX"));
  connect(offer, &QAction::triggered, this, &LanguageMenu::TranslationOffered);
  for (const InterfaceLanguage& language : kInterfaceLanguages) {
    const QString code = QString::fromLatin1(language.menuText);
    QAction* item = addAction(QIcon(pictures::LanguageFlag(language.index)), code);
    item->setObjectName(QStringLiteral("Language") + code);
    item->setEnabled(language.available);
    // The index is copied so each lambda keeps its own value.
    const int index = language.index;
    connect(item, &QAction::triggered, this, [this, index] { emit LanguageChosen(index); });
  }
}

}  // namespace zorb3d
