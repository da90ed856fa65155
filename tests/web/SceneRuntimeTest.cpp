// The scene runtime in headless Chromium, from disk: damaged scenes, index types on WebGL 1,
// same-named packages in different folders, and runtime scripts that fail to load.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;

namespace {

// The page template loads the runtime through this exact tag; edits put their own scripts in front
// of it so those run first.
const QString kBaseScript = QStringLiteral("<script type=\"text/javascript\" src=\"o3djs/base.js\"></script>");

// Replaces the one occurrence of `from` in the file by `to`; false when it is not there exactly once.
bool edit(const QString& file, const QString& from, const QString& to) {
  QString text = QString::fromUtf8(zorb3d::testing::TempDir::read(file));
  if (text.count(from) != 1) return false;
  text.replace(from, to);
  QFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0;
}

// The converter's glTF JSON of the green cube (positions, normals, texture coordinates, 16-bit
// indices, one buffer as a data URI).
QJsonObject cubeScene(SceneWorkspace& workspace) {
  // Converts the fixture to JSON-only glTF in assets/base.gltf; if the conversion fails, the empty
  // object returned makes the callers' isEmpty assertions fail.
  if (!workspace.convert(QStringLiteral("cube_plain.dae"), QStringLiteral("base.gltf"), {QStringLiteral("-json-only")}))
    return {};
  return QJsonDocument::fromJson(zorb3d::testing::TempDir::read(workspace.path(QStringLiteral("assets/base.gltf"))))
      .object();
}

// The value at the path ("meshes/0/primitives") replaced by `value`, or removed when it is undefined.
QJsonValue replaced(const QJsonValue& node, QStringList path, const QJsonValue& value) {
  if (path.isEmpty()) return value;
  const QString key = path.takeFirst();
  const bool removing = path.isEmpty() && value.isUndefined();
  if (node.isArray()) {
    QJsonArray array = node.toArray();
    if (removing)
      array.removeAt(key.toInt());
    else
      array[key.toInt()] = replaced(array[key.toInt()], path, value);
    return array;
  }
  QJsonObject object = node.toObject();
  if (removing)
    object.remove(key);
  else
    object[key] = replaced(object[key], path, value);
  return object;
}

// Walks the same slash-separated path; a missing key or index yields an undefined value, which the
// damage test uses to check that something exists to remove.
QJsonValue at(const QJsonValue& node, const QString& path) {
  QJsonValue value = node;
  for (const QString& key : path.split(u'/')) value = value.isArray() ? value[key.toInt()] : value[key];
  return value;
}

QByteArray json(const QJsonObject& scene) { return QJsonDocument(scene).toJson(QJsonDocument::Compact); }

// The DOM must contain the runtime's message element, and over 30% of the centre must be dark red
// (red above 120, green and blue below 60).
void expectRuntimeMessage(const ChromiumRun& run, const Screenshot& shot) {
  EXPECT_TRUE(run.dom.contains(QStringLiteral("class=\"o3djs-message\"")));
  // The message box sits in the middle of the view: dark red, not the page's background.
  EXPECT_GT(shot.centreShare([](const Rgb& p) { return p.r > 120 && p.g < 60 && p.b < 60; }), 0.3);
}

// Damaged scenes -----------------------------------------------------------------------------

struct DamageCase {
  const char* name;
  const char* path;   // what is changed in the converter's cube scene
  const char* value;  // its new value as JSON; nullptr: removed
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Each case breaks one part of the converter's cube scene; a value is JSON text, so "9" becomes
// the number 9 and "\"green\"" the string green.
const DamageCase kDamages[] = {
    {"mesh_without_primitives", "meshes/0/primitives", nullptr},
    {"meshes_not_a_list", "meshes", "{\"a\": 1}"},
    {"accessor_view_missing", "accessors/0/bufferView", "9"},
    {"view_buffer_missing", "bufferViews/0/buffer", "4"},
    {"nodes_missing", "nodes", nullptr},
    {"scene_missing", "scene", "2"},
    {"normals_fewer_than_positions", "accessors/1/count", "1"},
    {"buffer_not_base64", "buffers/0/uri", "\"data:application/octet-stream;base64,***\""},
    {"matrix_of_three_numbers", "nodes/0/matrix", "[1, 0, 0]"},
    {"colour_a_word", "materials/0/pbrMetallicRoughness/baseColorFactor", "\"green\""},
    {"float_indices", "accessors/3/componentType", "5126"},
};

class DamagedScene : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedScene, ShowsTheRuntimesOwnMessage) {
  const DamageCase& c = GetParam();
  SceneWorkspace workspace;
  const QJsonObject scene = cubeScene(workspace);
  ASSERT_FALSE(scene.isEmpty());
  // Removing a path that is already absent would leave the scene undamaged, so such a case is
  // rejected before anything runs.
  ASSERT_FALSE(at(scene, QString::fromUtf8(c.path)).isUndefined() && c.value == nullptr) << "nothing to remove";
  const QJsonValue value =
      c.value ? QJsonDocument::fromJson(QByteArray("[") + c.value + "]").array().at(0) : QJsonValue::Undefined;
  // Text that is not valid JSON parses to nothing and leaves the value undefined, which would
  // otherwise be taken as a removal.
  ASSERT_TRUE(c.value == nullptr || !value.isUndefined()) << c.value;
  const QJsonObject damaged = replaced(scene, QString::fromUtf8(c.path).split(u'/'), value).toObject();
  ASSERT_TRUE(workspace.writePackage(QStringLiteral("damaged.o3dtgz"), json(damaged)));

  const ChromiumRun run = runChromium(workspace.page(QString::fromUtf8(c.name), QStringLiteral("damaged.o3dtgz")),
                                      workspace.profileFolder());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status.toStdString(), "error") << run.message.toStdString() << run.errors.toStdString();
  EXPECT_TRUE(
      run.message.startsWith(QStringLiteral("The scene package could not be shown: the package scene is damaged")))
      << run.message.toStdString();
  // The message must be the runtime's own wording, with no raw JavaScript error text, undefined
  // values or NaN leaking into it.
  for (const char* raw : {"TypeError", "undefined", "Cannot read", "is not a function", "atob", "NaN"})
    EXPECT_FALSE(run.message.contains(QString::fromUtf8(raw))) << run.message.toStdString();
  // A failed scene must still record a screenshot, so the message box can be checked in it.
  EXPECT_TRUE(run.recorded);
  EXPECT_TRUE(run.scriptErrors.isEmpty()) << run.scriptErrors.join(u'\n').toStdString();
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  expectRuntimeMessage(run, shot);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DamagedScene, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Index types ---------------------------------------------------------------------------------

// Before the runtime: the page gets WebGL 1 only, without the 32-bit index extension.
const QString kWebGl1Without32BitIndices = QStringLiteral(R"(<script>
(function () {
  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, attributes);
  };
  var getExtension = WebGLRenderingContext.prototype.getExtension;
  WebGLRenderingContext.prototype.getExtension = function (name) {
    return /element_index_uint/i.test(name) ? null : getExtension.call(this, name);
  };
  var getSupportedExtensions = WebGLRenderingContext.prototype.getSupportedExtensions;
  WebGLRenderingContext.prototype.getSupportedExtensions = function () {
    return (getSupportedExtensions.call(this) || []).filter(function (name) { return !/element_index_uint/i.test(name); });
  };
})();
</script>
)");

// The scene with the same indices stored as componentType (5121, 5123 or 5125) in a buffer of
// their own; 0 leaves the primitive without indices. Empty when the scene is not as expected.
QJsonObject withIndexType(const QJsonObject& scene, int componentType) {
  // Only a 16-bit index accessor whose buffer is a data URI is accepted. Each index is read as
  // 16-bit little-endian from the view's byteOffset plus the accessor's byteOffset, then written
  // at the new size into a new buffer and view, and the accessor is repointed there. With a count
  // of 36, the new buffer is 36 bytes for size 1 and 144 for size 4.
  const QJsonValue indicesAt = at(scene, QStringLiteral("meshes/0/primitives/0/indices"));
  if (!indicesAt.isDouble()) return {};
  // Removing the indices key leaves a primitive that is drawn without an index buffer.
  if (componentType == 0) {
    return replaced(scene, QStringLiteral("meshes/0/primitives/0/indices").split(u'/'), QJsonValue::Undefined)
        .toObject();
  }
  const QJsonObject accessor = scene[QStringLiteral("accessors")][indicesAt.toInt()].toObject();
  const QJsonObject view =
      scene[QStringLiteral("bufferViews")][accessor[QStringLiteral("bufferView")].toInt()].toObject();
  const QString uri =
      scene[QStringLiteral("buffers")][view[QStringLiteral("buffer")].toInt()][QStringLiteral("uri")].toString();
  if (accessor[QStringLiteral("componentType")].toInt() != 5123 || !uri.startsWith(QStringLiteral("data:"))) return {};
  // The base64 payload starts after the first comma of the data URI.
  const QByteArray buffer = QByteArray::fromBase64(uri.mid(uri.indexOf(u',') + 1).toLatin1());
  const int start = view[QStringLiteral("byteOffset")].toInt() + accessor[QStringLiteral("byteOffset")].toInt();
  const int count = accessor[QStringLiteral("count")].toInt();
  // 5121 gives 1 byte and 5123 gives 2; any other type, in practice 5125, gives 4.
  const int size = componentType == 5121 ? 1 : componentType == 5123 ? 2 : 4;
  QByteArray indices(count * size, '\0');
  for (int i = 0; i < count; ++i) {
    const quint32 index = qFromLittleEndian<quint16>(buffer.constData() + start + 2 * i);
    // An index above 255 cannot be stored in one byte, so an empty scene is returned and the
    // test's assertion fails instead of the test drawing a wrong cube.
    if (size == 1 && index > 255) return {};
    if (size == 1) indices[i] = char(index);
    if (size == 2) qToLittleEndian<quint16>(quint16(index), indices.data() + 2 * i);
    if (size == 4) qToLittleEndian<quint32>(index, indices.data() + 4 * i);
  }
  QJsonArray buffers = scene[QStringLiteral("buffers")].toArray();
  buffers.append(QJsonObject{{QStringLiteral("byteLength"), int(indices.size())},
                             {QStringLiteral("uri"), QStringLiteral("data:application/octet-stream;base64,") +
                                                         QString::fromLatin1(indices.toBase64())}});
  QJsonArray views = scene[QStringLiteral("bufferViews")].toArray();
  views.append(QJsonObject{{QStringLiteral("buffer"), int(buffers.size() - 1)},
                           {QStringLiteral("byteLength"), int(indices.size())}});
  QJsonObject result = scene;
  result[QStringLiteral("buffers")] = buffers;
  result[QStringLiteral("bufferViews")] = views;
  QJsonArray accessors = scene[QStringLiteral("accessors")].toArray();
  QJsonObject changed = accessor;
  changed[QStringLiteral("bufferView")] = int(views.size() - 1);
  changed[QStringLiteral("componentType")] = componentType;
  // The new view holds only these indices, starting at its first byte, so an old offset would
  // point past them.
  changed.remove(QStringLiteral("byteOffset"));
  accessors[indicesAt.toInt()] = changed;
  result[QStringLiteral("accessors")] = accessors;
  return result;
}

struct IndexCase {
  const char* name;
  int componentType;  // 0: no indices
  bool webGl1Without32BitIndices;
  const char* message;  // nullptr: the cube is drawn
};

void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.name; }

// Only 32-bit indices on WebGL 1 without the extension are expected to fail; bytes, shorts and
// unindexed primitives must draw there, and WebGL 2 takes bytes and ints.
const IndexCase kIndexCases[] = {
    {"bytes_on_webgl1", 5121, true, nullptr},
    {"none_on_webgl1", 0, true, nullptr},
    {"shorts_on_webgl1", 5123, true, nullptr},
    {"bytes_on_webgl2", 5121, false, nullptr},
    {"ints_on_webgl1_need_the_extension", 5125, true, "needs 32-bit indices"},
    {"ints_on_webgl2", 5125, false, nullptr},
};

class IndexTypes : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexTypes, AreDrawnWhereTheContextCan) {
  const IndexCase& c = GetParam();
  SceneWorkspace workspace;
  const QJsonObject scene = withIndexType(cubeScene(workspace), c.componentType);
  ASSERT_FALSE(scene.isEmpty());
  ASSERT_TRUE(workspace.writePackage(QStringLiteral("cube.o3dtgz"), json(scene)));
  const QString page = workspace.page(QString::fromUtf8(c.name), QStringLiteral("cube.o3dtgz"));
  if (c.webGl1Without32BitIndices) {
    // The script overrides getContext so it never returns WebGL 2 and hides element_index_uint
    // from getExtension and getSupportedExtensions; it must come before the runtime's tag to be in
    // place when the runtime asks.
    ASSERT_TRUE(edit(page, kBaseScript, kWebGl1Without32BitIndices + kBaseScript));
  }

  const ChromiumRun run = runChromium(page, workspace.profileFolder());
  ASSERT_TRUE(run.finished);
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  if (c.message) {
    EXPECT_EQ(run.status.toStdString(), "error");
    EXPECT_TRUE(run.message.contains(QString::fromUtf8(c.message))) << run.message.toStdString();
    expectRuntimeMessage(run, shot);
  } else {
    EXPECT_EQ(run.status.toStdString(), "ready") << run.message.toStdString() << run.errors.toStdString();
    EXPECT_GT(shot.centreShare(isGreen), 0.9);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, IndexTypes, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Same-named packages -------------------------------------------------------------------------

struct CacheCase {
  const char* name;
  const char* firstFixture;   // loaded first, from assets/first/model.o3dtgz
  const char* secondFixture;  // then shown, from assets/second/model.o3dtgz
  bool (*colour)(const Rgb&);
};

void PrintTo(const CacheCase& c, std::ostream* out) { *out << c.name; }

// The colour checked is that of the second fixture, so a package cached by its file name would
// show the first one's colour and fail.
const CacheCase kCacheCases[] = {
    {"green_then_red", "cube_plain.dae", "cube_obj_colour.dae", isRed},
    {"red_then_green", "cube_obj_colour.dae", "cube_plain.dae", isGreen},
};

class SameNamedPackages : public ::testing::TestWithParam<CacheCase> {};

TEST_P(SameNamedPackages, InDifferentFoldersStayApart) {
  const CacheCase& c = GetParam();
  SceneWorkspace workspace;
  // Both folders are created beforehand so that each output path below already has its folder.
  QDir().mkpath(workspace.path(QStringLiteral("assets/first")));
  QDir().mkpath(workspace.path(QStringLiteral("assets/second")));
  ASSERT_TRUE(workspace.convert(QString::fromUtf8(c.firstFixture), QStringLiteral("first/model.o3dtgz")));
  ASSERT_TRUE(workspace.convert(QString::fromUtf8(c.secondFixture), QStringLiteral("second/model.o3dtgz")));
  const QString page = workspace.page(QString::fromUtf8(c.name), QStringLiteral("second/model.o3dtgz"));
  // The page's single loadScene line is wrapped so the first package, which has the same file
  // name, is fully loaded before the second one is loaded and shown.
  const QString load = QStringLiteral("o3djs.scene.loadScene(g_client, 'assets/second/model.o3dtgz');");
  ASSERT_TRUE(edit(page, load,
                   QStringLiteral("o3djs.io.loadPackage('assets/first/model.o3dtgz').then(function () { ") + load +
                       QStringLiteral(" });")));

  const ChromiumRun run = runChromium(page, workspace.profileFolder());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status.toStdString(), "ready") << run.message.toStdString() << run.errors.toStdString();
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  EXPECT_GT(shot.centreShare(c.colour), 0.9) << "the second package is shown";
}

INSTANTIATE_TEST_SUITE_P(Packages, SameNamedPackages, ::testing::ValuesIn(kCacheCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runtime scripts that fail to load -----------------------------------------------------------

struct RuntimeFileCase {
  const char* name;
  const char* removed;  // below the o3d/ folder; nullptr: none
  bool lateRequire;     // the page requires the modules once it has loaded, then waits with whenReady
};

void PrintTo(const RuntimeFileCase& c, std::ostream* out) { *out << c.name; }

// Removed paths are relative to the workspace's o3d/ root; the last case removes nothing and
// checks that the late-require page still becomes ready.
const RuntimeFileCase kRuntimeFiles[] = {
    {"webgl_missing", "o3djs/webgl.js", false},
    {"gltf_missing", "o3djs/gltf.js", false},
    {"shader_missing", "shaders/lit.js", false},
    {"gltf_missing_late_require", "o3djs/gltf.js", true},
    {"renderer_missing_late_require", "o3djs/renderer.js", true},
    {"all_present_late_require", nullptr, true},
};

class RuntimeFiles : public ::testing::TestWithParam<RuntimeFileCase> {};

TEST_P(RuntimeFiles, AFailedLoadIsShownNotCountedAsReady) {
  const RuntimeFileCase& c = GetParam();
  SceneWorkspace workspace;
  ASSERT_TRUE(workspace.convert(QStringLiteral("cube_plain.dae"), QStringLiteral("cube.o3dtgz")));
  if (c.removed) {
    // The removal must succeed, which also proves the file was there to remove.
    ASSERT_TRUE(QFile::remove(workspace.path(QString::fromUtf8(c.removed))));
  }
  const QString page = workspace.page(QString::fromUtf8(c.name), QStringLiteral("cube.o3dtgz"));
  if (c.lateRequire) {
    // Deletes the page's top-level requires, then moves them into onload and starts init through
    // whenReady; each edit must match exactly once.
    ASSERT_TRUE(edit(page, QStringLiteral("o3djs.require('o3djs.webgl');\no3djs.require('o3djs.scene');\n"), {}));
    ASSERT_TRUE(edit(page, QStringLiteral("window.onload = init;"),
                     QStringLiteral("window.onload = function () {\n  o3djs.require('o3djs.webgl');\n"
                                    "  o3djs.require('o3djs.scene');\n  o3djs.whenReady(init);\n};")));
  }

  const ChromiumRun run = runChromium(page, workspace.profileFolder());
  ASSERT_TRUE(run.finished);
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  // With nothing removed, the page must reach ready and draw the green cube.
  if (!c.removed) {
    EXPECT_EQ(run.status.toStdString(), "ready") << run.message.toStdString() << run.errors.toStdString();
    EXPECT_GT(shot.centreShare(isGreen), 0.9);
    return;
  }
  EXPECT_EQ(run.status.toStdString(), "error") << run.message.toStdString();
  // The message must name the exact missing file, e.g. "o3djs/gltf.js".
  EXPECT_EQ(run.message.toStdString(),
            "The scene cannot be shown: the scene runtime file " + std::string(c.removed) + " could not be loaded.");
  expectRuntimeMessage(run, shot);
}

INSTANTIATE_TEST_SUITE_P(Pages, RuntimeFiles, ::testing::ValuesIn(kRuntimeFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
