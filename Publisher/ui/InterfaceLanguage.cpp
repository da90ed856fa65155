/*
 * Switches the interface language at run time and retranslates the texts already on screen.
 * ActivateInterfaceLanguage loads the language's compiled translator and reads its Linguist source
 * into an English-to-language table. It then installs the translators, records the reverse mapping
 * of every language used this run, and walks every top-level window. Each widget keeps, in dynamic
 * properties, the English source and the text last shown for every retranslated slot, which lets a
 * later pass tell the texts it set from texts the program changed. All of this lives in one
 * function-local LanguageState.
 */
#include "InterfaceLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

namespace zorb3d {
namespace {

// The translations of one language, read from its Linguist source file (finished entries).
QHash<QString, QString> ReadTranslations(const QString& tsPath) {
  QHash<QString, QString> translations;
  QFile file(tsPath);
  if (!file.open(QIODevice::ReadOnly)) return translations;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    // Each translation is paired with the last source element read before it.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      // A translation with any type attribute, such as an unfinished one, is skipped, and so is an
      // empty one; for a repeated source only the first finished text is kept.
      const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      const QString text = xml.readElementText();
      if (finished && !text.isEmpty() && !translations.contains(source)) translations.insert(source, text);
    }
  }
  return translations;
}

// The application's language: its translators and the texts of the languages used so far.
struct LanguageState {
  int active = 1;
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
  QHash<QString, QString> forward;  // English -> active language
  // Filled from every language activated so far and never cleared, so a text shown in any of them
  // maps back to English; where two sources share a translation, the later insert wins.
  QHash<QString, QString> english;  // any language used this run -> English
};

LanguageState& Language() {
  static LanguageState state;  // one per application, as the installed translators are
  return state;
}

const InterfaceLanguage* Find(int index) {
  for (const InterfaceLanguage& language : kInterfaceLanguages)
    if (language.index == index) return &language;
  return nullptr;
}

void RemoveTranslators(LanguageState& s) {
  if (s.own) QCoreApplication::removeTranslator(s.own.get());
  if (s.qt) QCoreApplication::removeTranslator(s.qt.get());
  s.own.reset();
  s.qt.reset();
}

// Shows `get()` in the active language. The source is kept on the holder; a text that differs
// from what the last pass showed was set by the program since and becomes the new source.
template <class Get, class Set>
void Retranslate(QObject* holder, const QByteArray& key, Get get, Set set) {
  const QString current = get();
  // Empty texts are left alone and get no stored properties.
  if (current.isEmpty()) return;
  const QByteArray sourceKey = "zorb3dSource_" + key;
  const QByteArray shownKey = "zorb3dShown_" + key;
  QString source = holder->property(sourceKey).toString();
  // Example: a label first showing "Open" has no stored text, so its source becomes "Open" and a
  // Dutch pass shows the Dutch text T. A later pass finds T equal to the stored shown text and
  // keeps "Open" as the source. If the program had set another text in the meantime, that text
  // would be looked up in english and would become the source.
  if (holder->property(shownKey).toString() != current) source = Language().english.value(current, current);
  const QString shown = InterfaceText(source);
  if (shown != current) set(shown);
  holder->setProperty(sourceKey, source);
  holder->setProperty(shownKey, shown);
}

void RetranslateActions(QWidget* widget) {
  for (QAction* action : widget->actions()) {
    if (action->isSeparator()) continue;
    Retranslate(
        action, "text", [action] { return action->text(); }, [action](const QString& t) { action->setText(t); });
    Retranslate(
        action, "toolTip", [action] { return action->toolTip(); },
        [action](const QString& t) { action->setToolTip(t); });
  }
}

void RetranslateWidget(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w))
    Retranslate(
        w, "text", [label] { return label->text(); }, [label](const QString& t) { label->setText(t); });
  if (auto* button = qobject_cast<QAbstractButton*>(w))
    Retranslate(
        w, "text", [button] { return button->text(); }, [button](const QString& t) { button->setText(t); });
  if (auto* box = qobject_cast<QGroupBox*>(w))
    Retranslate(
        w, "title", [box] { return box->title(); }, [box](const QString& t) { box->setTitle(t); });
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    Retranslate(
        w, "placeholder", [edit] { return edit->placeholderText(); },
        [edit](const QString& t) { edit->setPlaceholderText(t); });
  if (auto* menu = qobject_cast<QMenu*>(w))
    Retranslate(
        w, "title", [menu] { return menu->title(); }, [menu](const QString& t) { menu->setTitle(t); });
  if (auto* tabs = qobject_cast<QTabBar*>(w)) {
    // Tabs and combo items are keyed by position, so an item inserted or moved between passes is
    // treated as a program change.
    for (int i = 0; i < tabs->count(); ++i) {
      Retranslate(
          w, "tab" + QByteArray::number(i), [tabs, i] { return tabs->tabText(i); },
          [tabs, i](const QString& t) { tabs->setTabText(i, t); });
      Retranslate(
          w, "tabTip" + QByteArray::number(i), [tabs, i] { return tabs->tabToolTip(i); },
          [tabs, i](const QString& t) { tabs->setTabToolTip(i, t); });
    }
  }
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
    for (int i = 0; i < combo->count(); ++i)
      Retranslate(
          w, "item" + QByteArray::number(i), [combo, i] { return combo->itemText(i); },
          [combo, i](const QString& t) { combo->setItemText(i, t); });
  }
  Retranslate(
      w, "toolTip", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
  if (w->isWindow())
    Retranslate(
        w, "windowTitle", [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
  RetranslateActions(w);
}

}  // namespace

bool ActivateInterfaceLanguage(int index) {
  const InterfaceLanguage* language = Find(index);
  if (!language || !language->available) return false;
  LanguageState& s = Language();
  // Activating the active language again returns true without reloading or retranslating.
  if (s.active == index) return true;
  const QString locale = QString::fromLatin1(language->locale);
  auto own = std::make_unique<QTranslator>();
  QHash<QString, QString> forward;
  if (!locale.isEmpty()) {
    // The translator is loaded before the old ones are removed, so a missing file returns false
    // with the current language still installed.
    if (!own->load(QStringLiteral(":/translations/zorb3d_") + locale + QStringLiteral(".qm"))) return false;
    forward = ReadTranslations(QStringLiteral(":/translations/zorb3d_") + locale + QStringLiteral(".ts"));
  }
  // English has an empty locale: for it this only removes the translators, and the empty forward
  // table makes InterfaceText return each source unchanged.
  RemoveTranslators(s);
  if (!locale.isEmpty()) {
    QCoreApplication::installTranslator(own.get());
    s.own = std::move(own);
    auto qt = std::make_unique<QTranslator>();  // the standard dialogs' own texts, when installed
    // A missing Qt base translation is not an error; the standard dialogs then keep their built-in
    // texts.
    if (qt->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      s.qt = std::move(qt);
    }
  }
  // The reverse table is built before forward is moved from.
  for (auto it = forward.cbegin(); it != forward.cend(); ++it) s.english.insert(it.value(), it.key());
  s.forward = std::move(forward);
  s.active = index;
  for (QWidget* window : QApplication::topLevelWidgets()) RetranslateWindow(window);
  return true;
}

int ActiveInterfaceLanguage() { return Language().active; }

QString InterfaceText(const QString& source) { return Language().forward.value(source, source); }

void RetranslateWindow(QWidget* window) {
  if (!window) return;
  RetranslateWidget(window);
  for (QWidget* child : window->findChildren<QWidget*>()) RetranslateWidget(child);
}

}  // namespace zorb3d
