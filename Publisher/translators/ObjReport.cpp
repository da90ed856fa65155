/*
 * Writes the summary status lines of an OBJ import: the material library and its materials, object
 * and group names, and the counts of vertices, normals, texture coordinates and triangles. Object
 * and group lists share one routine driven by five message texts. Optional counts share another
 * that picks a present or absent line. Every line goes through ReportLine, so all are black; the
 * no-names, limitation and absent-count lines are bold.
 */
#include "ObjReport.h"

#include <QCoreApplication>

#include "MeshBuffers.h"
#include "ModelText.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ObjReport)
};

// The fields hold untranslated texts marked with QT_TRANSLATE_NOOP in the "ObjReport" context;
// ReportNames translates them through tr at report time.
struct NamedListTexts {
  const char* single;    // "Object Name: %1"
  const char* none;      // bold
  const char* amount;    // "Amount of Objects: %1"
  const char* onlyOne;   // bold
  const char* eachName;  // "Object %1 Name: %2"
};

void ReportNames(const std::vector<NamedLine>& names, const NamedListTexts& texts, StatusChannels& status) {
  // Exactly one name gives a single plain line. This is checked first, so the last branch sees
  // only two or more names.
  if (names.size() == 1) {
    ReportLine(status, Texts::tr(texts.single).arg(FromFileText(names.front().name)));
    return;
  }
  if (names.empty()) {
    ReportLine(status, Texts::tr(texts.none), true);
    return;
  }
  // With two or more names come the count, the bold limitation notice, then each name numbered
  // from 0, so three objects give "Object 0 Name" to "Object 2 Name".
  ReportLine(status, Texts::tr(texts.amount).arg(names.size()));
  ReportLine(status, Texts::tr(texts.onlyOne), true);
  for (std::size_t i = 0; i < names.size(); ++i)
    ReportLine(status, Texts::tr(texts.eachName).arg(QString::number(i), FromFileText(names[i].name)));
}

// The count line when there is at least one, else the bold absence line.
void ReportCount(std::size_t count, const char* present, const char* absent, StatusChannels& status) {
  if (count >= 1) {
    ReportLine(status, Texts::tr(present).arg(count));
  } else {
    ReportLine(status, Texts::tr(absent), true);
  }
}

}  // namespace

void ReportObjInformation(const std::optional<NamedLine>& library, const std::vector<Material>& materials,
                          const std::vector<NamedLine>& objects, const std::vector<NamedLine>& groups,
                          const ObjCounts& counts, StatusChannels& status) {
  // Material names are listed only when a library line was found, numbered from 0 like objects.
  if (library) {
    ReportLine(status, Texts::tr("mtl File Name: %1").arg(FromFileText(library->name)));
    for (std::size_t i = 0; i < materials.size(); ++i)
      ReportLine(status, Texts::tr("mtl %1 Name: %2").arg(i).arg(FromFileText(materials[i].name)));
    if (materials.empty()) ReportLine(status, Texts::tr("mtl Name : Not Specified or Not Found"));
  } else {
    ReportLine(status, Texts::tr("Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors"));
  }
  ReportNames(objects,
              {QT_TRANSLATE_NOOP("ObjReport", "Object Name: %1"),
               QT_TRANSLATE_NOOP("ObjReport", "Object Name(s) Not Specified or Not Found"),
               QT_TRANSLATE_NOOP("ObjReport", "Amount of Objects: %1"),
               QT_TRANSLATE_NOOP("ObjReport", "Only Single Objects Currently Supported"),
               QT_TRANSLATE_NOOP("ObjReport", "Object %1 Name: %2")},
              status);
  ReportNames(groups,
              {QT_TRANSLATE_NOOP("ObjReport", "Group Name: %1"),
               QT_TRANSLATE_NOOP("ObjReport", "Group Name(s) Not Specified or Not Found"),
               QT_TRANSLATE_NOOP("ObjReport", "Amount of Groups: %1"),
               QT_TRANSLATE_NOOP("ObjReport", "Only Single Group Currently Supported"),
               QT_TRANSLATE_NOOP("ObjReport", "Group %1 Name: %2")},
              status);
  // Vertices always get a count line, even for 0; the other three counts switch to their bold
  // absent line at 0.
  ReportLine(status, Texts::tr("Vertices: %1").arg(counts.vertices));
  ReportCount(counts.normals, QT_TRANSLATE_NOOP("ObjReport", "Normals: %1"),
              QT_TRANSLATE_NOOP("ObjReport", "Normals Not Included in File"), status);
  ReportCount(counts.textureCoordinates, QT_TRANSLATE_NOOP("ObjReport", "TextureCords: %1"),
              QT_TRANSLATE_NOOP("ObjReport", "Texture Coordinates Not Included in File"), status);
  ReportCount(counts.triangles, QT_TRANSLATE_NOOP("ObjReport", "Indices: %1"),
              QT_TRANSLATE_NOOP("ObjReport", "Indices Not Included in File"), status);
}

}  // namespace zorb3d
