// Every ASCII model of the shared corpus goes through its translator: no crash; an accepted model's
// document is read back by assimp with the same triangle count; a refused one has a clear message.
#include <assimp/scene.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <assimp/Importer.hpp>

#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

const QString kCorpus = QStringLiteral(ZORB3D_CORPUS_DIR "/models/");

struct CorpusModel {
  QString path;  // relative to the corpus models folder
  Translator translate;
};

void PrintTo(const CorpusModel& model, std::ostream* out) { *out << model.path.toStdString(); }

// The text models of the stl, ply and obj folders, those without an extension included; binary
// ones are refused by the text test before any translator runs (see the text test and CLI tests).
std::vector<CorpusModel> CorpusModels() {
  const std::pair<const char*, Translator> folders[] = {
      {"stl", TranslateStl}, {"ply", TranslatePly}, {"obj", TranslateObj}};
  std::vector<CorpusModel> models;
  for (const auto& [folder, translate] : folders) {
    const QString extension = QLatin1String(folder);
    for (const QFileInfo& file : QDir(kCorpus + extension).entryInfoList(QDir::Files, QDir::Name)) {
      const QString suffix = file.suffix().toLower();
      const bool model = suffix == extension || (suffix.isEmpty() && extension != QLatin1String("obj"));
      if (model && (extension == QLatin1String("obj") || IsAsciiFile(file.filePath())))
        models.push_back({extension + u'/' + file.fileName(), translate});
    }
  }
  return models;
}

// A copy of the corpus models folder, so that documents and converted textures land outside it.
const QString& CorpusCopy() {
  static TempDir copy;
  static const bool made = [] {
    QDirIterator it(kCorpus, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      copy.write(file.mid(kCorpus.size()), TempDir::read(file));
    }
    return true;
  }();
  (void)made;
  static const QString path = copy.path();
  return path;
}

std::size_t DocumentTriangles(const std::string& document) {
  const std::string marker = "<triangles count=\"";
  const std::size_t at = document.find(marker);
  return at == std::string::npos ? 0 : std::stoul(document.substr(at + marker.size()));
}

std::size_t AssimpTriangles(const QString& document) {
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(document.toStdString(), 0);
  if (!scene) return 0;
  std::size_t triangles = 0;
  for (unsigned i = 0; i < scene->mNumMeshes; ++i)
    for (unsigned f = 0; f < scene->mMeshes[i]->mNumFaces; ++f)
      triangles += scene->mMeshes[i]->mFaces[f].mNumIndices == 3;
  return triangles;
}

}  // namespace

class CorpusTest : public ::testing::TestWithParam<CorpusModel> {};

TEST_P(CorpusTest, TranslatesOrRefusesClearly) {
  const QString model = CorpusCopy() + GetParam().path;
  const QString document = TemporaryDocumentPath(model);
  RecordingStatusChannels status;
  try {
    const bool written = GetParam().translate(model, document, StartupOptions(), status);
    ASSERT_TRUE(written) << "only the element limit declines, and no corpus model reaches it";
    const std::size_t triangles = DocumentTriangles(TempDir::read(document).toStdString());
    EXPECT_GT(triangles, 0u);
    EXPECT_EQ(AssimpTriangles(document), triangles);
    RecordProperty("triangles", int(triangles));
  } catch (const Error& error) {
    EXPECT_TRUE(error.text().startsWith(QFileInfo(model).completeBaseName())) << error.text().toStdString();
    EXPECT_FALSE(QFile::exists(document));
    RecordProperty("refused", error.text().toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Models, CorpusTest, ::testing::ValuesIn(CorpusModels()), [](const auto& info) {
  std::string name = info.param.path.toStdString();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});
