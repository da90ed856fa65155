// Models whose file names hold characters that mean something to URLs, scripts or HTML, imported
// with zorb3d-cli and the real converter, their scene pages opened from disk in headless Chromium:
// the model is drawn and no script but the runtime's runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CubeStl.h"
#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;

namespace {

// One parameter of the test: the gtest name it runs under and the model name whose characters are
// under test.
struct NameCase {
  const char* test;
  const char* model;  // the model's file name without ".stl", UTF-8
};

// When a failure is reported, gtest prints the parameter through PrintTo, so the short case name
// is shown instead of the raw bytes of the model name.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.test; }

const NameCase kNames[] = {
    {"apostrophe", "Bob's chair"},
    {"backslash", "back\\slash"},
    {"hash", "part #2"},
    {"question_mark", "what?"},
    {"percent", "100% sure"},
    {"percent_and_hex_digits", "a%41b%2Fc"},
    {"double_quote", "say \"hi\""},
    {"less_than", "a<b"},
    {"html_tag", "<img src=x onerror=alert(3)>"},
    {"script_end_without_slash", "x<\\script><script>alert(4)<\\script>"},
    {"quote_and_parenthesis", "a');alert(1);('"},
    {"backslash_quote_and_parenthesis", "a\\');alert(2);('"},
    {"accents",
     "mod\xC3\xA8le \xC3\xB1"
     "and\xC3\xBA \xCE\xB1\xCC\x81"},
};

class ImportedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ImportedName, IsDrawnAndRunsNoScriptOfItsOwn) {
  const NameCase& c = GetParam();
  SceneWorkspace workspace;
  // The models folder must exist before the model file can be opened for writing.
  QDir().mkpath(workspace.folder() + QStringLiteral("models"));
  const QString model =
      workspace.folder() + QStringLiteral("models/") + QString::fromUtf8(c.model) + QStringLiteral(".stl");
  {
    // Writes the cube's STL bytes under the case's name; the file closes when the block ends,
    // before the import reads it.
    QFile out(model);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << model.toStdString();
    out.write(cubeStl());
  }
  const SceneWorkspace::Import import = workspace.import(model);
  ASSERT_EQ(import.exitCode, 0) << import.output.toStdString();
  // The package is named after the model, so "what?" must come out as assets/what?.o3dtgz.js; a
  // name changed on the way fails here.
  ASSERT_TRUE(QFile::exists(
      workspace.path(QStringLiteral("assets/") + QString::fromUtf8(c.model) + QStringLiteral(".o3dtgz.js"))));

  const ChromiumRun run = runChromium(workspace.path(QStringLiteral("temp.html")), workspace.profileFolder());
  ASSERT_TRUE(run.finished);
  ASSERT_TRUE(run.recorded) << run.errors.toStdString();
  // A name such as "<img src=x onerror=alert(3)>" that reached the page as markup or script would
  // raise a dialog or a script error, which these two checks catch.
  EXPECT_TRUE(run.dialogs.isEmpty()) << run.dialogs.join(u'\n').toStdString();
  EXPECT_TRUE(run.scriptErrors.isEmpty()) << run.scriptErrors.join(u'\n').toStdString();
  EXPECT_EQ(run.status.toStdString(), "ready") << run.message.toStdString() << run.errors.toStdString();
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  EXPECT_GT(shot.centreShare(isGreen), 0.9) << "the model in its default colour fills the middle";
}

// gtest allows only letters, digits and underscores in test names, so each instance takes its name
// from the test field and not from the model name.
INSTANTIATE_TEST_SUITE_P(Names, ImportedName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
