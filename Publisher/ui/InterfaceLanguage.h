#pragma once
// The publisher's interface languages. English is the source language of every text; another
// language installs its compiled translation for the texts made from now on and retranslates
// the texts already on screen in every window.
#include <QString>
#include <array>

class QWidget;

namespace zorb3d {

struct InterfaceLanguage {
  int index;             // the settings file's LanguageIndex: 1 to 9
  const char* name;      // the language's name ("English", "Dutch", ...)
  const char* menuText;  // the menu item ("US", "NL", ...)
  const char* locale;    // translation file suffix; empty: the source language
  bool available;        // a complete translation ships
};

inline constexpr std::array<InterfaceLanguage, 9> kInterfaceLanguages{{
    {1, "English", "US", "", true},
    {2, "Dutch", "NL", "nl", true},
    {3, "German", "D", "de", false},
    {4, "Italian", "IT", "it", false},
    {5, "Portugese", "PT", "pt", false},
    {6, "Turkish", "TR", "tr", false},
    {7, "French", "FR", "fr", false},
    {8, "Japanese", "JP", "ja", false},
    {9, "South Korean", "KR", "ko", false},
}};

// Makes the language with this index the active one; false (nothing changes) for an index that
// is not 1 to 9 or a language without its translation.
bool ActivateInterfaceLanguage(int index);

// The active language's index (1 English at start).
int ActiveInterfaceLanguage();

// The text in the active language for an English source text; the source itself when it has no
// translation.
QString InterfaceText(const QString& source);

// Retranslates the texts shown by `window` and its children: labels, buttons, tabs, group
// boxes, combo box items, tool tips, place holders, window titles and menu actions. A text the
// program changed since the last pass is taken as the new source.
void RetranslateWindow(QWidget* window);

}  // namespace zorb3d
