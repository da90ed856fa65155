#include "ObjReport.h"

#include "MeshBuffers.h"
#include "ModelText.h"

namespace zorb3d {

namespace {

struct NamedListTexts {
  const char* single;    // "Object Name: "
  const char* none;      // bold
  const char* amount;    // "Amount of Objects: "
  const char* onlyOne;   // bold
  const char* eachName;  // "Object "
};

void ReportNames(const std::vector<NamedLine>& names, const NamedListTexts& texts, StatusChannels& status) {
  if (names.size() == 1) {
    ReportLine(status, QLatin1String(texts.single) + FromFileText(names.front().name));
    return;
  }
  if (names.empty()) {
    ReportLine(status, QLatin1String(texts.none), true);
    return;
  }
  ReportLine(status, QLatin1String(texts.amount) + QString::number(names.size()));
  ReportLine(status, QLatin1String(texts.onlyOne), true);
  for (std::size_t i = 0; i < names.size(); ++i)
    ReportLine(
        status,
        QStringLiteral("%1%2 Name: %3").arg(QLatin1String(texts.eachName)).arg(i).arg(FromFileText(names[i].name)));
}

// "<label><count>" when there is at least one, else the bold absence line.
void ReportCount(std::size_t count, const char* label, const char* absent, StatusChannels& status) {
  if (count >= 1) {
    ReportLine(status, QLatin1String(label) + QString::number(count));
  } else {
    ReportLine(status, QLatin1String(absent), true);
  }
}

}  // namespace

void ReportObjInformation(const std::optional<NamedLine>& library, const std::vector<Material>& materials,
                          const std::vector<NamedLine>& objects, const std::vector<NamedLine>& groups,
                          const ObjCounts& counts, StatusChannels& status) {
  if (library) {
    ReportLine(status, QStringLiteral("mtl File Name: ") + FromFileText(library->name));
    for (std::size_t i = 0; i < materials.size(); ++i)
      ReportLine(status, QStringLiteral("mtl %1 Name: %2").arg(i).arg(FromFileText(materials[i].name)));
    if (materials.empty()) ReportLine(status, QStringLiteral("mtl Name : Not Specified or Not Found"));
  } else {
    ReportLine(status, QStringLiteral("Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors"));
  }
  ReportNames(objects,
              {"Object Name: ", "Object Name(s) Not Specified or Not Found",
               "Amount of Objects: ", "Only Single Objects Currently Supported", "Object "},
              status);
  ReportNames(groups,
              {"Group Name: ", "Group Name(s) Not Specified or Not Found",
               "Amount of Groups: ", "Only Single Group Currently Supported", "Group "},
              status);
  ReportLine(status, QStringLiteral("Vertices: ") + QString::number(counts.vertices));
  ReportCount(counts.normals, "Normals: ", "Normals Not Included in File", status);
  ReportCount(counts.textureCoordinates, "TextureCords: ", "Texture Coordinates Not Included in File", status);
  ReportCount(counts.triangles, "Indices: ", "Indices Not Included in File", status);
}

}  // namespace zorb3d
