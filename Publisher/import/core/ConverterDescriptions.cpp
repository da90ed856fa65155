#include "ConverterDescriptions.h"

#include <array>

namespace zorb3d {
namespace {

struct Description {
  const char* title;
  const char* body;
};

const std::array<Description, kConverterDescriptionCount> kDescriptions{{
    {nullptr, nullptr},
    {"No Conditions", "Stops Converter from Conditioning Shaders"},
    {"JSON Only", "Produces JSON File Only, No TGZ File"},
    {"Pretty Print", "Format JSON File for Readability"},
    {"Keep Materials", "Does Not set Materials to Constant for Mesh with No Normals"},
    {"Keep Filters", "Does Not Force Texture Samples to use Tri-Linear Filtering"},
    {"No Binary", "Use JSON for Buffers, Skins, Curves Instead of Binary"},
    {"No Base Scene", "Does Not Produce a Base Scene after 3D Model Import and Conversion"},
    {"Auto Export o3dtgz", "Direct Export of o3dtgz File to same Path of Imported 3D Model"},
    {"Reverse Triangles", "Reverses all Triangles for Wrongly Faced Model Surfaces"},
    {"Normalize Data", "Normalizes Vertices and Sets Model Around XYZ Origin (STL, PLY and OBJ Only)"},
    {"Up Axis", "Sets Either X, Y or Z as Up Axis for Model"},
    {"Model Color", "Set Default Color for Imported Models (STL and PLY Only)"},
    {"Set Paths", "Path to Remove from URIs of External Files and for Finding Textures and External Files"},
    {"Default Settings", "Sets All to Default Settings"},
}};

}  // namespace

QString ConverterDescription(int index) {
  if (index <= 0 || index >= kConverterDescriptionCount) return {};
  const Description& d = kDescriptions[std::size_t(index)];
  return QStringLiteral(
             "<FONT color=\"#11FF11\" face=\"Tahoma\"><B>%1</B><BR></FONT>"
             "<FONT color=\"#FFFFFF\" face=\"Tahoma\">%2<BR></FONT>")
      .arg(QLatin1String(d.title), QLatin1String(d.body));
}

}  // namespace zorb3d
