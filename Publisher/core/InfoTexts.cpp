#include "InfoTexts.h"

#include <QStringList>
#include <array>

namespace zorb3d {
namespace {

struct InfoText {
  int picture;
  const char* heading;
  // Body lines; "" is an empty line, a leading '*' marks a bold line.
  std::array<const char*, 10> body;
  const char* link;  // nullptr: no link
};

const std::array<InfoText, kInfoTextCount> kInfoTexts{{
    {21,
     "Minification",
     {"Minification reduces file size resulting in faster downloads.",
      "The process omits source comments and collapses the source",
      "format. This also makes harder to read which makes it harder", "for others to debug and use your source.", "",
      "Only .js and .html type files selected from the list will be", "minified.", "",
      "*Note: Minification does not work for all files. Make sure",
      "*to test minified files before project deployment."},
     "https://www.crockford.com/jsmin.html"},
    {22,
     "Select Web Browsers",
     {"Select web browsers to be used to test your scenes in.", "Use the Auto Locate button to find web browsers on",
      "your PC.", "", "Alternatively you can locate the .exe file for a web",
      "browser on your system from the Files Folders Directory",
      "Tree. Drag and drop the exe to the web browser file list."},
     nullptr},
    {24,
     "Assets Folder",
     {"The Assets folder includes assets for all projects.", "It includes files such as .o3dtgz and texture file(s).",
      "", "You can add files by Dragging and Dropping them from",
      "Files Folders Directory Tree to the Assets Folder List.", "", "*When deleting or removing files from the list",
      "*make sure that these are no longer in use for", "*any of your projects."},
     nullptr},
    {23,
     "Shaders Folder",
     {"The Shader folder includes shaders for all projects.", "",
      "You can add files by Dragging and Dropping them from",
      "Files Folders Directory Tree to the Shaders Folder List.", "", "*When deleting or removing files from the list",
      "*make sure that these are no longer in use for", "*any of your projects."},
     nullptr},
    {25,
     "o3djs Folder",
     {"The o3djs folder includes all O3D o3djs files.", "", "You can add files by Dragging and Dropping them from",
      "Files Folders Directory Tree to the o3djs Folder List.", "",
      "*It is recommended not to delete any of these files.", "",
      "Right click on any of the .js files to open in your preferred", "text editor."},
     "https://www.khronos.org/webgl/"},
}};

}  // namespace

QString InfoTextMarkup(int kind) {
  if (kind < 0 || kind >= kInfoTextCount) return {};
  const InfoText& info = kInfoTexts[std::size_t(kind)];
  QStringList lines;
  for (const char* line : info.body) {
    if (line == nullptr) break;
    const QString text = QString::fromLatin1(line);
    lines << (text.startsWith(u'*') ? QStringLiteral("<b>%1</b>").arg(text.mid(1)) : text);
  }
  QString markup = QStringLiteral("<FONT color=\"#FFFFFF\" face=\"Tahoma\"><b>%1</b><br><br>").arg(info.heading);
  markup += lines.join(QStringLiteral("<br>"));
  if (info.link)
    markup += QStringLiteral("<br><hr color=\"#FFFFFF\"><br><a href=\"%1\">More Information</a>").arg(info.link);
  else
    markup += QStringLiteral("<br>");
  return markup + QStringLiteral("</FONT>");
}

int InfoTextPicture(int kind) {
  return kind >= 0 && kind < kInfoTextCount ? kInfoTexts[std::size_t(kind)].picture : -1;
}

}  // namespace zorb3d
