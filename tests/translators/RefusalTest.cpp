// Models the translators refuse: a clear message naming the file and the line or the problem, no
// document left behind.
#include <QFile>

#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

// One refused model. The name becomes the test suffix, and translate and file say which translator
// runs on which file name in the temporary folder. normalize sets NormalizeData for the run, and
// message is the whole expected error text.
struct RefusalCase {
  const char* name;
  Translator translate;
  const char* file;
  QByteArray model;
  bool normalize;
  const char* message;
};

class RefusalTest : public TranslatorTest, public ::testing::WithParamInterface<RefusalCase> {};

// Normalisation is set per row because messages such as the all-zero and too-large ones concern
// normalising. The document check sits after the try block, so it holds for the thrown case too: a
// refusal must not leave a file at the target path.
TEST_P(RefusalTest, FailsWithAClearMessage) {
  const RefusalCase& c = GetParam();
  options.NormalizeData = c.normalize;
  try {
    // The return value is not needed, because reaching the next line at all means nothing was
    // thrown.
    Translate(c.translate, c.file, c.model);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.text().toStdString(), c.message);
  }
  EXPECT_FALSE(QFile::exists(Target(c.file)));
}

namespace {

const QByteArray kStlFacet = "facet normal 0 0 1\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n";

// Each helper fixes the translator and the file name, which is why the expected messages start
// with m.stl, m.ply or m.obj.
RefusalCase Stl(const char* name, const QByteArray& model, bool normalize, const char* message) {
  return {name, TranslateStl, "m.stl", model, normalize, message};
}
RefusalCase Ply(const char* name, const QByteArray& model, bool normalize, const char* message) {
  return {name, TranslatePly, "m.ply", model, normalize, message};
}
RefusalCase Obj(const char* name, const QByteArray& model, bool normalize, const char* message) {
  return {name, TranslateObj, "m.obj", model, normalize, message};
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Models, RefusalTest,
    ::testing::Values(
        Stl("stl_empty", "", true, "m.stl: the model holds no triangles"),
        Stl("stl_two_vertices", "solid\nvertex 0 0 0\nvertex 1 1 1\n", false, "m.stl: the model holds no triangles"),
        Stl("stl_short_facet", "solid\nfacet normal 0 0\n", true,
            "m.stl, line 2: the facet line has fewer than 3 values"),
        Stl("stl_word_coordinate",
            "solid\n" + kStlFacet + "facet normal 0 0 1\nvertex 1 2 x\nvertex 0 0 0\nvertex 1 1 1\n", true,
            "m.stl, line 7: the coordinate \"x\" is not a number"),
        Stl("stl_missing_normals", "solid\n" + kStlFacet + "vertex 1 2 3\nvertex 0 0 0\nvertex 1 1 1\n", false,
            "m.stl: 2 triangles but only 1 facet normals"),
        Stl("stl_all_zero", "solid\nfacet normal 0 0 1\nvertex 0 0 0\nvertex 0 0 0\nvertex 0 0 0\n", true,
            "m.stl: every coordinate is 0, so the model cannot be normalized"),
        Stl("stl_huge", "solid\nfacet normal 0 0 1\nvertex -1e308 0 0\nvertex 1e308 0 0\nvertex 0 1 0\n", true,
            "m.stl: the coordinates are too large to be normalized"),
        Ply("ply_empty", "", true, "m.ply: the header has no end_header line"),
        Ply("ply_no_end_header", "ply\nformat ascii 1.0\nelement vertex 3\n0 0 0\n1 0 0\n0 1 0\n", true,
            "m.ply: the header has no end_header line"),
        Ply("ply_count_not_whole", "ply\nelement vertex three\nend_header\n", true,
            "m.ply, line 2: the element count is not a whole number"),
        Ply("ply_negative_count", "ply\nelement vertex -3\nend_header\n", true,
            "m.ply, line 2: the element count is not a whole number"),
        Ply("ply_short_file", "ply\nelement vertex 4\nend_header\n0 0 0\n1 0 0\n", true,
            "m.ply: the file ends after 2 of the 4 vertex lines"),
        Ply("ply_missing_faces", "ply\nelement vertex 3\nelement face 2\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
            true, "m.ply: the file ends after 1 of the 2 face lines"),
        Ply("ply_short_vertex", "ply\nelement vertex 3\nend_header\n0 0 0\n1 0\n0 1 0\n", true,
            "m.ply, line 5: the vertex line has fewer than 3 values"),
        Ply("ply_index_outside", "ply\nelement vertex 3\nelement face 1\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n",
            true, "m.ply, line 8: the index 3 addresses no vertex (the file holds 3, counted from 0)"),
        Ply("ply_index_not_whole",
            "ply\nelement vertex 3\nelement face 1\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2.5\n", true,
            "m.ply, line 8: the index \"2.5\" is not a whole number"),
        Ply("ply_word_coordinate_without_normalising",
            "ply\nelement vertex 3\nelement face 1\nend_header\n0 0 0\n1 0 a\n0 1 0\n3 0 1 2\n", false,
            "m.ply, line 6: the coordinate \"a\" is not a number"),
        Ply("ply_no_triangles", "ply\nelement vertex 0\nend_header\n", true, "m.ply: the model holds no triangles"),
        Obj("obj_empty", "", true, "m.obj: the model holds no triangles"),
        Obj("obj_points_only", "v 0 0 0\nv 1 1 1\np 1 2\n", true, "m.obj: the model holds no triangles"),
        Obj("obj_relative_indices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n", true,
            "m.obj, line 4: the index -3 addresses no vertex (the file holds 3, counted from 1)")),
    [](const auto& info) { return std::string(info.param.name); });

// No file is written for these names, so each translator gets a path that does not exist and must
// throw.
TEST_F(TranslatorTest, MissingModelIsAnError) {
  EXPECT_THROW(TranslateStl(dir.file("none.stl"), Target("none.stl"), options, status), Error);
  EXPECT_THROW(TranslatePly(dir.file("none.ply"), Target("none.ply"), options, status), Error);
  EXPECT_THROW(TranslateObj(dir.file("none.obj"), Target("none.obj"), options, status), Error);
}
