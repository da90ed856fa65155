#pragma once
// Whether a file is a scene package the web runtime (web/o3djs) shows, judged by the runtime's own
// rules: archive.js unpacks it (a gzip tar, or glTF JSON alone) and gltf.js reads its scene.gltf,
// its buffers, accessors, indices, images, materials and nodes. The runtime's reasons are kept.
#include <QString>
#include <QtGlobal>

namespace zorb3d {

// What the check reads at most; sizes in a package's headers are not trusted.
struct PackageLimits {
  qint64 packageBytes = qint64(512) << 20;  // the file on disk
  qint64 unpackedBytes = qint64(1) << 30;   // its archive, unpacked
  qint64 sceneValues = 4'000'000;           // values in its scene JSON
};

// The status line that refuses the package at `path` (a name of DecodeFileName's): it does not
// exist, is a folder, cannot be read or checked, or "Not a Scene Package: " and the runtime's
// reason. Empty when the runtime shows the package.
QString PackageRefusal(const QString& path, const PackageLimits& limits = {});

}  // namespace zorb3d
