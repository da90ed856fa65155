// zorb3d-cli translate, run as a program: status lines on standard output, exit codes, errors.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "TempDir.h"

namespace {

using zorb3d::testing::TempDir;

// exitCode stays -1 when the program did not end normally, for example on a crash or when it was
// killed.
struct CliRun {
  int exitCode = -1;
  QStringList out;
  QString err;
};

// LC_ALL is set only when a locale is given; otherwise the child inherits this process's
// environment.
CliRun RunCli(const QStringList& arguments, const QString& locale = {}) {
  QProcess process;
  if (!locale.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
  }
  process.start(QStringLiteral(ZORB3D_CLI), arguments);
  // Waits up to 60 s. Standard output is split on '\n' with empty parts dropped, so a trailing
  // newline adds no empty entry.
  process.waitForFinished(60000);
  CliRun run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// One ASCII STL facet with corners (0,0,0), (2,0,0) and (0,4,0), spanning 2 by 4.
const QByteArray kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 2 0 0\nvertex 0 4 0\n"
    "endloop\nendfacet\nendsolid t\n";

// Returns the line after the first line that contains marker, with lines ending in "\r\n" as the
// documents use them.
std::string LineAfter(const QByteArray& document, const char* marker) {
  const qsizetype at = document.indexOf(marker);
  const qsizetype start = document.indexOf("\r\n", at) + 2;
  return document.mid(start, document.indexOf("\r\n", start) - start).toStdString();
}

const QString kCorpus = QStringLiteral(ZORB3D_CORPUS_DIR "/models/");

}  // namespace

// The default output is the model's base name plus "_temp.dae" beside it, and an upper-case ".STL"
// is accepted. Per the expected numbers, the triangle is centred on (1,2,0) and divided by its
// largest extent, 4: (0,0,0) gives (-0.25,-0.5,0).
TEST(TranslateCommand, WritesTheDocumentBesideTheModelAndPrintsTheStatusLines) {
  TempDir dir;
  const QString model = dir.write("Part.STL", kTriangle);
  const CliRun run = RunCli({"translate", model});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out,
            (QStringList{"Parsing Data...", "Vertices 3", "Facets 1", "Solids 1",
                         "Normalizing Vertices and Centering Data Around Origin", "Preparing Data for Conversion"}));
  EXPECT_TRUE(run.err.isEmpty());
  const QByteArray document = TempDir::read(dir.file("Part_temp.dae"));
  EXPECT_EQ(LineAfter(document, "positions-array"), "-0.25 -0.5 0 0.25 -0.5 0 -0.25 0.5 0");
  EXPECT_EQ(LineAfter(document, "<diffuse>"), "<color>0 1 0 1</color>");
}

// An existing file at the default output ends the run with exit code 2, a message pointing to
// --out, and the file untouched. Naming another path with --out succeeds.
TEST(TranslateCommand, AnExistingFileAtTheDefaultOutputIsNotWrittenOver) {
  TempDir dir;
  const QString model = dir.write("Part.stl", kTriangle);
  dir.write("Part_temp.dae", "mine");
  const CliRun run = RunCli({"translate", model});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("--out")) << run.err.toStdString();
  EXPECT_EQ(TempDir::read(dir.file("Part_temp.dae")), "mine");
  EXPECT_EQ(RunCli({"translate", model, "--out", dir.file("other.dae")}).exitCode, 0);
}

TEST(TranslateCommand, OptionsReachTheTranslator) {
  TempDir dir;
  const QString model = dir.write("t.stl", kTriangle);
  // Each case gives options, the marker whose following line is checked, and the expected line.
  const struct {
    QStringList options;
    const char* marker;
    const char* line;
  } cases[] = {
      {{"--no-normalize"}, "positions-array", "0 0 0 2 0 0 0 4 0"},
      {{"--no-normalize", "--reverse-triangles"}, "positions-array", "0 0 0 0 0 2 0 4 0"},
      {{"--color", "192,192,192"}, "<diffuse>", "<color>1 1 1 1</color>"},
      {{"--color", "127,128,200"}, "<diffuse>", "<color>0 1 1 1</color>"},
  };
  for (const auto& c : cases) {
    // Every case writes the same --out path, so a given --out may replace the file a previous case
    // wrote there.
    const QString out = dir.file("out/doc.dae");
    QDir().mkpath(dir.file("out"));
    const CliRun run = RunCli(QStringList{"translate", model, "--out", out} + c.options);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(LineAfter(TempDir::read(out), c.marker), c.line) << c.options.join(' ').toStdString();
  }
  // With --out given, nothing is written at the default "_temp.dae" path.
  EXPECT_FALSE(QFile::exists(dir.file("t_temp.dae")));
}

// Only the translator's status lines appear; the OBJ "under development" notice is not printed.
TEST(TranslateCommand, ObjPrintsOnlyTheTranslatorsLines) {
  TempDir dir;
  const QString model = dir.write("m.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  const CliRun run = RunCli({"translate", model});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.front(), "Parsing Data...");
  EXPECT_EQ(run.out.back(), "Preparing Data for Conversion");
  EXPECT_FALSE(run.out.contains("OBJ File Import Still Under Development. Partial Support Only"));
}

TEST(TranslateCommand, ExitCodes) {
  TempDir dir;
  // The vertex count is large enough to pass the converter's element limit, as the expected exit
  // code 1 shows.
  QByteArray manyVertices = "ply\nelement vertex 349525\nend_header\n";
  for (int i = 0; i < 349525; ++i) manyVertices += "1 2 3\n";
  const struct {
    QStringList arguments;
    int exitCode;
    // nullptr only asks for some text on standard error; the empty string for the exit-1 case is
    // never compared.
    const char* error;  // the one line on standard error
  } cases[] = {
      {{"translate", kCorpus + "stl/Spider_binary.stl"}, 2, "Only ASCII Type STL Files Currently Supported"},
      {{"translate", kCorpus + "stl/3DSMaxExport.STL"}, 2, "Only ASCII Type STL Files Currently Supported"},
      {{"translate", kCorpus + "ply/cube_binary.ply"}, 2, "Only ASCII Type PLY Files Currently Supported"},
      {{"translate", dir.write("big.ply", manyVertices)}, 1, ""},
      {{"translate", dir.write("bad.ply", "ply\nelement vertex 1\n")}, 2, "bad.ply: the header has no end_header line"},
      {{"translate", dir.file("missing.stl")}, 2, nullptr},
      {{"translate", dir.write("model.3ds", "x")}, 2, "model.3ds is not an STL, PLY or OBJ model"},
      {{"translate", dir.write("t.stl", kTriangle), "--color", "300,0,0"}, 2, nullptr},
      {{"translate", dir.file("t.stl"), "--colour", "1,2,3"}, 2, "Unknown option --colour"},
      {{"translate", dir.file("t.stl"), "--out"}, 2, "The option --out needs a value"},
      {{"translate"}, 2, nullptr},
      {{}, 2, nullptr},
      {{"export", dir.file("t.stl")}, 2, nullptr},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.arguments);
    const std::string arguments = c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << arguments;
    // Exit code 1 reports the limit as the last status line on standard output and leaves standard
    // error empty. Every other case must print its error on standard error.
    if (c.exitCode == 1) {
      EXPECT_EQ(run.out.back(), "File Elements Exceed Maximum Permitted O3D Converter Elements");
      EXPECT_TRUE(run.err.isEmpty()) << arguments;
    } else {
      EXPECT_FALSE(run.err.trimmed().isEmpty()) << arguments;
      if (c.error) {
        EXPECT_EQ(run.err.toStdString(), std::string(c.error) + "\n") << arguments;
      }
    }
  }
  // Neither the over-limit nor the broken header run leaves a "_temp.dae" behind.
  EXPECT_FALSE(QFile::exists(dir.file("big_temp.dae")));
  EXPECT_FALSE(QFile::exists(dir.file("bad_temp.dae")));
}

// Values such as 2.5e-400 are below double's range. Both runs must write byte-identical documents
// under "C" and a German locale, whose decimal comma would otherwise show up in the numbers.
TEST(TranslateCommand, TheDocumentDoesNotDependOnTheUsersLocale) {
  TempDir dir;
  // Values too small for a double, read by the fallback conversion, written with a decimal point.
  const QString model = dir.write("p.ply",
                                  "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                  "property float z\nelement face 1\nproperty list uchar int vertex_index\n"
                                  "end_header\n2.5e-400 0 0\n1.25 0.5e-400 0\n0 3.75 1.5e-400\n3 0 1 2\n");
  QByteArray documents[2];
  const char* locales[] = {"C", "de_DE.UTF-8"};
  for (int i = 0; i < 2; ++i) {
    const QString out = dir.file(QString("p_%1.dae").arg(i));
    const CliRun run = RunCli({"translate", model, "--out", out, "--no-normalize"}, locales[i]);
    ASSERT_EQ(run.exitCode, 0) << locales[i] << run.err.toStdString();
    documents[i] = TempDir::read(out);
  }
  EXPECT_EQ(documents[1], documents[0]);
}
