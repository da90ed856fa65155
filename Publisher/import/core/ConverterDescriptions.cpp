/*
 * Holds the Converter tab's fifteen description entries and turns one into coloured markup on
 * request. Titles and bodies are stored as untranslated source texts marked with QT_TRANSLATE_NOOP
 * under the "ConverterDescriptions" context, so translation tools collect them. Texts::tr
 * translates them in that same context each time a description is requested, so the current
 * language applies.
 */
#include "ConverterDescriptions.h"

#include <QCoreApplication>
#include <array>

namespace zorb3d {
namespace {

// Its context name must match the one in the QT_TRANSLATE_NOOP marks below, or tr finds no
// translations.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ConverterDescriptions)
};

struct Description {
  const char* title;
  const char* body;
};

// Entry 0 is empty. Entries 1-6 are the switch descriptions that kConverterSwitches refers to by
// number, in the same order; the rest belong to the tab's other controls.
const std::array<Description, kConverterDescriptionCount> kDescriptions{{
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "No Conditions"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Stops Converter from Conditioning Shaders")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "JSON Only"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Produces JSON File Only, No TGZ File")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Pretty Print"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Format JSON File for Readability")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Keep Materials"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Does Not set Materials to Constant for Mesh with No Normals")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Keep Filters"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Does Not Force Texture Samples to use Tri-Linear Filtering")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "No Binary"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Use JSON for Buffers, Skins, Curves Instead of Binary")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "No Base Scene"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Does Not Produce a Base Scene after 3D Model Import and Conversion")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Auto Export o3dtgz"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Direct Export of o3dtgz File to same Path of Imported 3D Model")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Reverse Triangles"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Reverses all Triangles for Wrongly Faced Model Surfaces")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Normalize Data"),
     QT_TRANSLATE_NOOP("ConverterDescriptions",
                       "Normalizes Vertices and Sets Model Around XYZ Origin (STL, PLY and OBJ Only)")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Up Axis"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Sets Either X, Y or Z as Up Axis for Model")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Model Color"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Set Default Color for Imported Models (STL and PLY Only)")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Set Paths"),
     QT_TRANSLATE_NOOP("ConverterDescriptions",
                       "Path to Remove from URIs of External Files and for Finding Textures and External Files")},
    {QT_TRANSLATE_NOOP("ConverterDescriptions", "Default Settings"),
     QT_TRANSLATE_NOOP("ConverterDescriptions", "Sets All to Default Settings")},
}};

}  // namespace

QString ConverterDescription(int index) {
  // Index 0 also returns empty text, since its entry holds null pointers.
  if (index <= 0 || index >= kConverterDescriptionCount) return {};
  const Description& d = kDescriptions[std::size_t(index)];
  // Example: index 3 gives "Pretty Print" in bold in the first FONT and its body in the second. A
  // single arg call fills %1 and %2 in one pass, so a translated title containing "%2" is not
  // substituted again.
  return QStringLiteral(
             "<FONT color=\"#11FF11\" face=\"Tahoma\"><B>%1</B><BR></FONT>"
             "<FONT color=\"#FFFFFF\" face=\"Tahoma\">%2<BR></FONT>")
      .arg(Texts::tr(d.title), Texts::tr(d.body));
}

}  // namespace zorb3d
