// The package check refuses what the scene runtime refuses, with the runtime's reason (the
// runtime's own scripts, run under node, judge the same files), and passes every package the
// converter writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <span>

#include "PackageCheck.h"
#include "PackageFixtures.h"
#include "TempDir.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// The converter's textured cube packed again as a gzip-compressed tar; every broken package below
// starts from these same entries.
QByteArray Cube() { return GzipTar(CubeEntries()); }

// The cube's entries with every entry of that name dropped; an absent name leaves all entries in
// place.
Entries Without(const std::string& name) {
  Entries entries = CubeEntries();
  std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
  return entries;
}

Entries Renamed(const std::string& from, const std::string& to) {
  Entries entries = CubeEntries();
  for (auto& entry : entries)
    if (entry.first == from) entry.first = to;
  return entries;
}

// The cube repacked with scene.gltf holding exactly these bytes, which need not be valid JSON.
QByteArray WithScene(const QByteArray& scene) {
  Entries entries = CubeEntries();
  for (auto& [name, bytes] : entries)
    if (name == "scene.gltf") bytes = scene;
  return GzipTar(entries);
}

// The cube's scene.gltf bytes, or an empty array when the cube has no such entry.
QByteArray SceneText() {
  for (const auto& [name, bytes] : CubeEntries())
    if (name == "scene.gltf") return bytes;
  return {};
}

// A whole package file paired with the refusal that both the package check and the runtime are
// expected to give.
struct PackageCase {
  const char* name;
  QByteArray (*make)();
  const char* reason;         // the runtime's reason; nullptr: it shows the package
  bool browsersOnly = false;  // node's gunzip takes several gzip members, browsers do not
};

// Broken archives, broken scenes, and odd packages that the runtime still shows; each make
// function returns the file's full bytes.
const PackageCase kPackages[] = {
    {"the_converters_cube", Cube, nullptr},
    {"empty", [] { return QByteArray(); }, "the file is not a scene package"},
    {"random_bytes", [] { return QByteArray::fromHex("5a17e3009c41ff02b6d8"); }, "the file is not a scene package"},
    {"plain_tar", [] { return Tar(CubeEntries()); }, "the file is not a scene package"},
    {"gzip_of_a_short_text", [] { return Gzip("not a tar"); }, "the package scene is damaged: no scene.gltf"},
    {"gzip_of_a_long_text", [] { return Gzip(QByteArray(1024, 'x')); }, "the package archive is damaged"},
    {"tar_without_scene", [] { return GzipTar(Without("scene.gltf")); }, "the package scene is damaged: no scene.gltf"},
    {"truncated_archive", [] { return Cube().left(Cube().size() / 2); }, "the package is not a valid gzip archive"},
    {"tar_cut_inside_a_file", [] { return Gzip(Tar(CubeEntries()).left(1000)); }, "the package archive is cut short"},
    {"bytes_after_the_gzip", [] { return Cube() + "trailing"; }, "the package is not a valid gzip archive"},
    {"wrong_checksum",
     [] {
       // A gzip file ends with a 4-byte CRC-32 and a 4-byte size, so size - 8 is the first
       // checksum byte; flipping one bit keeps the data but breaks the checksum.
       QByteArray bytes = Cube();
       bytes[bytes.size() - 8] = char(bytes[bytes.size() - 8] ^ 1);
       return bytes;
     },
     "the package is not a valid gzip archive"},
    {"two_gzip_members", [] { return Cube() + Gzip("more"); }, "the package is not a valid gzip archive", true},
    {"scene_not_json", [] { return WithScene("{\"asset\": "); }, "the package scene is not valid JSON"},
    {"scene_not_gltf_2", [] { return ChangedCube("asset/version", "\"1.0\""); }, "the package scene is not glTF 2.0"},
    {"scene_without_asset", [] { return ChangedCube("asset", nullptr); }, "the package scene is not glTF 2.0"},
    {"buffer_file_missing", [] { return GzipTar(Without("scene.bin")); },
     "the package scene is damaged: missing file scene.bin"},
    {"image_file_missing", [] { return GzipTar(Without("textures/texture0.png")); },
     "the package scene is damaged: missing file textures/texture0.png"},
    {"position_not_a_number",
     [] {
       // Four bytes with every bit set form a float NaN, so the position value at the very start
       // of scene.bin is no longer finite.
       Entries entries = CubeEntries();
       for (auto& [name, bytes] : entries)
         if (name == "scene.bin") bytes.replace(0, 4, QByteArray(4, '\xff'));
       return GzipTar(entries);
     },
     "the package scene is damaged: mesh 0 primitive 0 has a position that is not a finite number"},
    {"json_only_without_its_buffer",
     [] {
       // A -json-only package is the scene text with its buffer inlined as a data URI; replacing
       // the URI up to its closing quote with "scene.bin" points at a file such a package cannot
       // hold.
       QByteArray scene = ConvertedPackage(QStringLiteral("cube_plain.dae"), {QStringLiteral("-json-only")});
       const qsizetype uri = scene.indexOf("data:application/octet-stream");
       return scene.replace(uri, scene.indexOf('"', uri) - uri, "scene.bin");
     },
     "the package scene is damaged: missing file scene.bin"},
    {"json_only_without_geometry", [] { return QByteArray(" \n\t{\"asset\": {\"version\": \"2.0\"}}"); },
     "the package scene is damaged: it holds no geometry"},
    // What the runtime takes although it looks odd.
    {"json_only_of_the_converter",
     [] { return ConvertedPackage(QStringLiteral("cube_obj_textured.dae"), {QStringLiteral("-json-only")}); }, nullptr},
    {"names_starting_with_dot_slash", [] { return GzipTar(Renamed("scene.gltf", "./scene.gltf")); }, nullptr},
    {"scene_with_byte_order_mark", [] { return WithScene("\xEF\xBB\xBF" + SceneText()); }, nullptr},
    {"scene_with_bytes_not_utf8", [] { return WithScene(SceneText().replace("material0", "mat\xff\xfe")); }, nullptr},
    {"image_that_is_no_picture",
     [] {
       // Only the entry is checked for presence here: text stored under a .png name is still
       // expected to pass.
       Entries entries = CubeEntries();
       for (auto& [name, bytes] : entries)
         if (name == "textures/texture0.png") bytes = "not a picture";
       return GzipTar(entries);
     },
     nullptr},
    {"version_2_as_a_number", [] { return ChangedCube("asset/version", "2"); }, nullptr},
    {"normals_without_buffer_view", [] { return ChangedCube("accessors/1/bufferView", nullptr); }, nullptr},
    {"texture_set_without_coordinates",
     [] { return ChangedCube("materials/0/pbrMetallicRoughness/baseColorTexture/texCoord", "1"); }, nullptr},
};

// A change of the cube's scene.gltf and what the runtime then says after "the package scene is
// damaged: ".
struct SceneCase {
  // A slash-separated path into the scene JSON, with array indexes written as numbers, in the form
  // ChangedCube takes.
  const char* path;
  const char* value;  // JSON; nullptr: removed
  // The reason without the "the package scene is damaged: " prefix, which the test adds.
  const char* reason;
};

// Each change is made to an otherwise valid cube, so the reason names only what that one change
// broke; some paths appear several times with values that fail in different ways.
const SceneCase kScenes[] = {
    {"accessors/0/count", "1000", "accessor 0 is beyond its buffer"},
    {"accessors/0/count", "0", "accessor 0 has no valid count"},
    {"accessors/0/count", "100000000", "accessor 0 is too large"},
    {"accessors/0/count", "2", "an index beyond its vertices"},
    {"accessors/0/type", "\"MAT3\"", "accessor 0 has an unknown type"},
    {"accessors/0/componentType", "\"5126\"", "mesh 0 primitive 0 positions cannot be VEC3 of type 5126"},
    {"accessors/3/componentType", "5126", "mesh 0 primitive 0 indices cannot be SCALAR of type 5126"},
    {"accessors/0/bufferView", "9", "buffer view 9 is missing"},
    {"accessors/1/count", "1", "mesh 0 primitive 0 has 1 NORMAL values for 36 vertices"},
    {"accessors/2/count", "35", "mesh 0 primitive 0 has 35 TEXCOORD_0 values for 36 vertices"},
    {"bufferViews/0/buffer", "4", "buffer 4 is missing"},
    {"bufferViews/0/byteOffset", "-1", "buffer view 0 has bad offsets"},
    {"bufferViews/0/byteStride", "4", "buffer view 0 has bad offsets"},
    {"bufferViews/3/byteLength", "100000", "buffer view 3 is beyond its buffer"},
    {"buffers", "{}", "buffers is not a list"},
    {"buffers/0/uri", nullptr, "buffer 0 names no file"},
    {"buffers/0/uri", "\"%zz\"", "buffer 0 names a file badly: %zz"},
    {"buffers/0/uri", "\"other%20file.bin\"", "missing file other file.bin"},
    {"buffers/0/uri", "\"data:text/plain,abc\"", "unsupported data URI"},
    {"buffers/0/uri", "\"data:application/octet-stream;base64,***\"", "a data URI does not hold base64 text"},
    {"images/0", "3", "image 0 is not an object"},
    {"meshes", "{\"a\": 1}", "meshes is not a list"},
    {"meshes/0/primitives", nullptr, "mesh 0 has no primitives"},
    {"meshes/0/primitives/0/mode", "9", "mesh 0 primitive 0 has an unknown mode"},
    {"meshes/0/primitives/0/mode", "1", "it holds no geometry"},
    {"meshes/0/primitives/0/attributes", "[]", "mesh 0 primitive 0 has bad attributes"},
    {"meshes/0/primitives/0/attributes/POSITION", "1.5", "accessor 1.5 is missing"},
    {"meshes/0/primitives/0/attributes/POSITION", nullptr, "it holds no geometry"},
    {"meshes/0/primitives/0/material", "4", "material 4 is missing"},
    {"materials/0/pbrMetallicRoughness", "7", "material 0 has bad colours"},
    {"materials/0/pbrMetallicRoughness/baseColorFactor", "\"green\"", "material 0 colour is not 4 numbers"},
    {"materials/0/pbrMetallicRoughness/roughnessFactor", "\"rough\"", "material 0 roughness is not a number"},
    {"materials/0/emissiveFactor", "[1, 2]", "material 0 emission is not 3 numbers"},
    {"materials/0/pbrMetallicRoughness/baseColorTexture/texCoord", "-1", "material 0 has a bad texture coordinate set"},
    {"materials/0/pbrMetallicRoughness/baseColorTexture/index", "5", "texture 5 is missing"},
    {"textures/0/sampler", "3", "sampler 3 is missing"},
    {"nodes", nullptr, "node 2 is missing"},
    {"nodes/0/matrix", "[1, 0, 0]", "node 0 matrix is not 16 numbers"},
    {"nodes/0/scale", "[1e39, 1, 1]", "node 0 places its mesh at no finite position"},
    {"nodes/0/children", "[2]", "bad node hierarchy"},
    {"nodes/1/children", "\"0\"", "node 1 children is not a list"},
    {"nodes/0/mesh", "\"0\"", "mesh 0 is missing"},
    {"scene", "2", "scene 2 is missing"},
    {"scenes/0/nodes", "[7]", "node 7 is missing"},
    {"scenes/0/nodes", "[]", "it holds no geometry"},
};

// A null reason means the package is accepted, which PackageRefusal reports as an empty string.
QString Refusal(const char* reason) {
  return reason ? QStringLiteral("Not a Scene Package: ") + QString::fromUtf8(reason) : QString();
}

}  // namespace

TEST(PackageCheck, RefusesWhatTheRuntimeRefusesWithItsReason) {
  // An empty list means the converter failed to make the cube, and every case below would then
  // test nothing.
  ASSERT_FALSE(CubeEntries().empty());
  const TempDir dir;
  // One written package with a name for failure messages, its path, and the refusal both judges
  // must give.
  struct Made {
    std::string name;
    QString path;
    QString expected;
    bool browsersOnly;
  };
  std::vector<Made> made;
  for (const PackageCase& c : kPackages)
    made.push_back(
        {c.name, dir.write(QString::fromUtf8(c.name) + ".o3dtgz", c.make()), Refusal(c.reason), c.browsersOnly});
  // Scene cases are filed under their running index because their paths contain slashes; the path
  // and value still name them in messages.
  for (const SceneCase& c : kScenes) {
    const std::string name = std::string(c.path) + " = " + (c.value ? c.value : "(none)");
    made.push_back({name, dir.write(QString::number(made.size()) + ".o3dtgz", ChangedCube(c.path, c.value)),
                    Refusal((std::string("the package scene is damaged: ") + c.reason).c_str()), false});
  }

  QStringList paths;
  for (const Made& m : made) {
    // Compared as std::string so that a failure prints both texts in gtest's message.
    EXPECT_EQ(PackageRefusal(m.path).toStdString(), m.expected.toStdString()) << m.name;
    paths << m.path;
  }
  // A single node run judges every file; verdicts come back in path order, with "ok" for a package
  // the runtime shows.
  const QStringList verdicts = RuntimeVerdicts(paths);
  // Fatal on a count mismatch, since the loop below indexes the verdicts by position.
  ASSERT_EQ(verdicts.size(), paths.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    // Node accepts a gzip file of several members, so for such cases only the package check is
    // held to the browsers' refusal.
    if (made[i].browsersOnly) continue;
    const QString said = verdicts[qsizetype(i)] == "ok" ? QString() : "Not a Scene Package: " + verdicts[qsizetype(i)];
    EXPECT_EQ(said.toStdString(), made[i].expected.toStdString()) << "the runtime on " << made[i].name;
  }
}

// Our fixtures with every switch the converter tests use, the corpus with those that change the
// package's form.
TEST(PackageCheck, EveryPackageTheConverterWritesPasses) {
  // Each switch alone, pretty print combined with json-only, and one set that joins every switch
  // with another up axis.
  const QStringList everySwitch[] = {
      {},
      {"-pretty-print"},
      {"-no-binary"},
      {"-json-only"},
      {"-json-only", "-pretty-print"},
      {"-keep-materials"},
      {"-keep-filters"},
      {"-no-condition"},
      {"-up-axis=0,0,1"},
      {"-up-axis=0,-1,0", "-no-binary", "-keep-materials", "-keep-filters", "-no-condition"},
  };
  // One run per package form: the default, -no-binary and -json-only.
  const QStringList forms[] = {{}, {"-no-binary"}, {"-json-only"}};
  const struct {
    const char* model;
    // A span lets each case refer to either list of switch sets without copying it.
    std::span<const QStringList> switchSets;
  } cases[] = {
      {"cube_plain.dae", everySwitch},
      {"cube_obj_colour.dae", everySwitch},
      {"cube_obj_textured.dae", everySwitch},
      {"cube_no_normals.dae", everySwitch},
      {"models/dae/ConcavePolygon.dae", forms},
      {"models/dae/cube_UTF16LE.dae", forms},
      {"models/dae/cube_UTF8BOM.dae", forms},
      {"models/dae/cube_emptyTags.dae", forms},
      {"models/dae/cube_triangulate.dae", forms},
      {"models/dae/cube_tristrips.dae", forms},
      {"models/dae/cube_with_2UVs.DAE", forms},
      {"models/dae/cube_xmlspecialchars.dae", forms},
      {"models/dae/duck.dae", forms},
      {"models/dae/kwxport_test_vcolors.dae", forms},
      {"models/dae/regr01.dae", forms},
      {"models/dae/sphere.dae", forms},
      {"models/dae/teapot_instancenodes.DAE", forms},
  };
  const TempDir dir;
  QStringList paths;
  for (const auto& c : cases) {
    for (const QStringList& switches : c.switchSets) {
      const QByteArray package = ConvertedPackage(QString::fromUtf8(c.model), switches);
      const std::string name = std::string(c.model) + " " + switches.join(' ').toStdString();
      // An empty result means the conversion failed; asserting stops the test instead of checking
      // an empty file.
      ASSERT_FALSE(package.isEmpty()) << name;
      // Files are numbered because model names contain slashes and several cases share one model.
      paths << dir.write(QString::number(paths.size()) + ".o3dtgz", package);
      EXPECT_EQ(PackageRefusal(paths.last()).toStdString(), "") << name;
    }
  }
  // Every converted package must also pass the runtime, judged together in one node run.
  EXPECT_EQ(RuntimeVerdicts(paths), QStringList(paths.size(), "ok"));
}

TEST(PackageCheck, FilesThatAreNoPackagesAndWhatItReadsAtMost) {
  const TempDir dir;
  // A directory named like a package, which must be refused as a folder rather than read.
  ASSERT_TRUE(QDir().mkpath(dir.file("folder.o3dtgz")));
  // A named pipe exists under the package name but is not a regular file.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("pipe.o3dtgz")).constData(), 0600), 0);
  // 1001 opening brackets inside the top-level object nest the scene 1002 levels deep, past the
  // limit of 1000 named in the refusal.
  QByteArray deep =
      "{\"asset\": {\"version\": \"2.0\"}, \"deep\": " + QByteArray(1001, '[') + QByteArray(1001, ']') + "}";
  // Limits small enough for tiny files to reach: 1 MiB of package, 1 MiB unpacked and 10 JSON
  // values; "large" is one byte over the first, and "bomb" unpacks to one zero byte over the
  // second.
  PackageLimits small;
  small.packageBytes = 1 << 20;
  small.unpackedBytes = 1 << 20;
  small.sceneValues = 10;
  const struct {
    QString name;
    QByteArray bytes;  // written unless empty
    PackageLimits limits;
    QString refusal;  // after the path
  } cases[] = {
      {"missing.o3dtgz", {}, {}, "The package %1 does not exist"},
      {"nowhere/missing.o3dtgz", {}, {}, "The package %1 does not exist"},
      {"folder.o3dtgz", {}, {}, "The package %1 is a folder"},
      {"pipe.o3dtgz", {}, {}, "The package %1 is not a file"},
      {"large.o3dtgz", "{" + QByteArray(1 << 20, ' '), small, "Cannot check %1: it is larger than 1 MiB"},
      {"bomb.o3dtgz", Gzip(QByteArray((1 << 20) + 1, '\0')), small, "Cannot check %1: it unpacks to more than 1 MiB"},
      {"many.o3dtgz", Cube(), small, "Cannot check %1: its scene holds more than 10 values"},
      {"deep.o3dtgz", deep, {}, "Cannot check %1: its scene is nested more than 1000 levels deep"},
      {"fits.o3dtgz", Cube(), PackageLimits{1 << 20, 1 << 20, 1000}, ""},
  };
  for (const auto& c : cases) {
    // Cases with no bytes are never written, so missing files stay missing and the folder and pipe
    // made above are kept.
    if (!c.bytes.isEmpty()) dir.write(c.name, c.bytes);
    const QString path = dir.file(c.name);
    // An empty expected refusal means the file passes; otherwise the full path fills %1, so the
    // 1048577-byte "large.o3dtgz" gives "Cannot check <path>: it is larger than 1 MiB".
    EXPECT_EQ(PackageRefusal(path, c.limits), c.refusal.isEmpty() ? QString() : c.refusal.arg(path))
        << c.name.toStdString();
  }
}
