/*
 * Holds the alert window's info texts as a table indexed by kind and builds their markup on
 * request. Headings and bodies are marked with QT_TRANSLATE_NOOP under the context InfoTexts, the
 * same context as Texts' tr. The stored English strings are therefore looked up in the translation
 * when the markup is built, not when the table is made.
 */
#include "InfoTexts.h"

#include <QCoreApplication>
#include <array>

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(InfoTexts)
};

// picture is an index into the workbench's button image list; link, when set, adds a "More
// Information" link at the end of the markup.
struct InfoText {
  int picture;
  const char* heading;
  const char* body;  // markup
  const char* link;  // nullptr: no link
};

// Each entry's position is the kind number that InfoTextMarkup and InfoTextPicture receive, so the
// order is fixed: 0 Minification, 1 web browsers, 2 Assets, 3 Shaders, 4 the o3djs folder. The
// array's size is kInfoTextCount, which has to change along with the entries.
const std::array<InfoText, kInfoTextCount> kInfoTexts{{
    {21, QT_TRANSLATE_NOOP("InfoTexts", "Minification"),
     QT_TRANSLATE_NOOP("InfoTexts",
                       "Minification reduces file size resulting in faster downloads.<br>"
                       "The process omits source comments and collapses the source<br>"
                       "format. This also makes harder to read which makes it harder<br>"
                       "for others to debug and use your source.<br><br>"
                       "Only .js and .html type files selected from the list will be<br>"
                       "minified.<br><br>"
                       "<b>Note: Minification does not work for all files. Make sure</b><br>"
                       "<b>to test minified files before project deployment.</b>"),
     "https://www.crockford.com/jsmin.html"},
    {22, QT_TRANSLATE_NOOP("InfoTexts", "Select Web Browsers"),
     QT_TRANSLATE_NOOP("InfoTexts",
                       "Select web browsers to be used to test your scenes in.<br>"
                       "Use the Auto Locate button to find web browsers on<br>"
                       "your PC.<br><br>"
                       "Alternatively you can locate the .exe file for a web<br>"
                       "browser on your system from the Files Folders Directory<br>"
                       "Tree. Drag and drop the exe to the web browser file list."),
     nullptr},
    {24, QT_TRANSLATE_NOOP("InfoTexts", "Assets Folder"),
     QT_TRANSLATE_NOOP("InfoTexts",
                       "The Assets folder includes assets for all projects.<br>"
                       "It includes files such as .o3dtgz and texture file(s).<br><br>"
                       "You can add files by Dragging and Dropping them from<br>"
                       "Files Folders Directory Tree to the Assets Folder List.<br><br>"
                       "<b>When deleting or removing files from the list</b><br>"
                       "<b>make sure that these are no longer in use for</b><br>"
                       "<b>any of your projects.</b>"),
     nullptr},
    {23, QT_TRANSLATE_NOOP("InfoTexts", "Shaders Folder"),
     QT_TRANSLATE_NOOP("InfoTexts",
                       "The Shader folder includes shaders for all projects.<br><br>"
                       "You can add files by Dragging and Dropping them from<br>"
                       "Files Folders Directory Tree to the Shaders Folder List.<br><br>"
                       "<b>When deleting or removing files from the list</b><br>"
                       "<b>make sure that these are no longer in use for</b><br>"
                       "<b>any of your projects.</b>"),
     nullptr},
    {25, QT_TRANSLATE_NOOP("InfoTexts", "o3djs Folder"),
     QT_TRANSLATE_NOOP("InfoTexts",
                       "The o3djs folder includes all O3D o3djs files.<br><br>"
                       "You can add files by Dragging and Dropping them from<br>"
                       "Files Folders Directory Tree to the o3djs Folder List.<br><br>"
                       "<b>It is recommended not to delete any of these files.</b><br><br>"
                       "Right click on any of the .js files to open in your preferred<br>"
                       "text editor."),
     "https://www.khronos.org/webgl/"},
}};

}  // namespace

QString InfoTextMarkup(int kind) {
  // A kind outside 0..kInfoTextCount-1 gives an empty text instead of reading past the table.
  if (kind < 0 || kind >= kInfoTextCount) return {};
  const InfoText& info = kInfoTexts[std::size_t(kind)];
  // The heading is bold and followed by two breaks; the whole text sits in one FONT element in
  // white Tahoma, which is closed at the end.
  QString markup =
      QStringLiteral("<FONT color=\"#FFFFFF\" face=\"Tahoma\"><b>%1</b><br><br>").arg(Texts::tr(info.heading));
  markup += Texts::tr(info.body);
  // With a link, the body ends with a break, a white rule and the link; without one, it ends with
  // just a break.
  if (info.link)
    markup += QStringLiteral("<br><hr color=\"#FFFFFF\"><br><a href=\"%1\">%2</a>")
                  .arg(QLatin1String(info.link), Texts::tr("More Information"));
  else
    markup += QStringLiteral("<br>");
  return markup + QStringLiteral("</FONT>");
}

int InfoTextPicture(int kind) {
  // Gives -1 for any kind outside the table.
  return kind >= 0 && kind < kInfoTextCount ? kInfoTexts[std::size_t(kind)].picture : -1;
}

}  // namespace zorb3d
