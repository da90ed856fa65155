#pragma once
// Runs the built o3dConverter and looks inside what it wrote.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace converter_testing {

struct RunResult {
  int exitCode = -1;
  QString standardError;
};

RunResult runConverter(const QStringList& arguments);

// The entries of a gzip tar or a zip archive, by name (folders end with /); empty when it cannot be
// read.
std::map<std::string, QByteArray> unpack(const QString& packagePath);

// Writes the entries into a folder (names are checked to stay inside it).
bool extractInto(const std::map<std::string, QByteArray>& entries, const QString& folder);

struct Validation {
  int errors = -1;
  int warnings = -1;
  int triangles = -1;
  QString messages;
};

// The Khronos validator's verdict on a glTF file (its resources read beside it).
Validation validateGltf(const QString& gltfPath);

const QJsonObject parseJson(const QByteArray& text);

QString fixture(const QString& name);

}  // namespace converter_testing
