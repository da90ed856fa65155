#pragma once
// Packages for the tests of the package check: made by the real converter, taken apart, damaged,
// packed again, and read by the scene runtime's own scripts under node.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace zorb3d::testing {

using Entries = std::vector<std::pair<std::string, QByteArray>>;  // name and bytes, in archive order

QByteArray Tar(const Entries& entries);  // ustar, as the converter writes
QByteArray GzipTar(const Entries& entries);
QByteArray Gzip(const QByteArray& bytes);  // the bytes alone, compressed

// The entries of a gzip tar; empty when it cannot be read.
Entries Unpack(const QByteArray& package);

// The staged converter's package of a model (a corpus path "models/dae/duck.dae" or a name of
// tests/converter/fixtures); empty when the converter fails.
QByteArray ConvertedPackage(const QString& model, const QStringList& switches = {});

// The converter's package of the textured cube fixture (scene.gltf, scene.bin and a PNG).
Entries CubeEntries();

// The cube's package with the value at `path` ("accessors/0/count") of its scene.gltf replaced by
// the JSON `value`, or removed when it is nullptr.
QByteArray ChangedCube(const QString& path, const char* value);

// What the runtime says of each package file: "ok" or its reason, in order.
QStringList RuntimeVerdicts(const QStringList& packagePaths);

}  // namespace zorb3d::testing
