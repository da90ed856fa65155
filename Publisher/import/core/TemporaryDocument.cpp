/*
 * TemporaryDocument creates and owns a temporary ".dae" file for a model. It first tries
 * TemporaryDocumentPath's name beside the model, numbered when that name is taken; failing that,
 * it uses a single file inside a private QTemporaryDir that lives as long as the object. The
 * destructor deletes the file. CopyPictures, unless BesideTheModel holds, copies the images the
 * document names from the model's folder into the document's folder.
 */
#include "TemporaryDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "Errors.h"
#include "FileCopy.h"
#include "FreeFile.h"
#include "PathLookup.h"
#include "Translators.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TemporaryDocument)
};

// "<stem>_temp.dae", then "<stem>_temp2.dae", ...
QString Numbered(const QString& firstChoice, int number) {
  if (number == 1) return firstChoice;
  QString path = firstChoice;
  // The number goes before the last four characters, which are ".dae": "/m/x_temp.dae" with 2
  // becomes "/m/x_temp2.dae".
  return path.insert(path.size() - int(sizeof(".dae") - 1), QString::number(number));
}

}  // namespace

TemporaryDocument::TemporaryDocument(const QString& modelPath) : modelPath_(modelPath) {
  const QString firstChoice = TemporaryDocumentPath(modelPath);
  path_ = CreateFreeFile([&firstChoice](int number) { return Numbered(firstChoice, number); });
  if (!path_.isEmpty()) return;
  // QTemporaryDir replaces the trailing XXXXXX with characters that make the folder name unique.
  privateFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zorb3d-import-XXXXXX"));
  if (!privateFolder_->isValid())
    throw Error(Texts::tr("Cannot create a temporary folder for %1: %2")
                    .arg(QFileInfo(modelPath).fileName(), privateFolder_->errorString()));
  // The name beside the model may be too long for any folder; the private folder holds one file,
  // in a folder of its own so that the folders beside it are the private folder's only.
  path_ = privateFolder_->filePath(QStringLiteral("model/model_temp.dae"));
  // Both the "model" folder and the reserved file must be created here; otherwise construction
  // throws.
  if (!QDir(privateFolder_->path()).mkdir(QStringLiteral("model")) || ReserveFile(path_) != Reservation::Made)
    throw Error(Texts::tr("Cannot create a temporary file for %1").arg(QFileInfo(modelPath).fileName()));
}

TemporaryDocument::~TemporaryDocument() {
  // Only the file is removed; the "model" folder inside the private folder stays.
  if (!path_.isEmpty() && QFileInfo(path_).isFile()) QFile::remove(path_);
}

void TemporaryDocument::CopyPictures() const {
  if (BesideTheModel()) return;
  QFile document(path_);
  if (!document.open(QIODevice::ReadOnly)) return;
  const QString modelFolder = QFileInfo(modelPath_).absolutePath() + u'/';
  const QString documentFolder = QFileInfo(path_).path() + u'/';
  const QByteArray open = "<init_from>";
  const QByteArray close = "</init_from>";
  bool inImage = false;  // the file name follows an image's start
  while (!document.atEnd()) {
    // A name is taken only when the whole trimmed line is "<init_from>name</init_from>" and the
    // line just before it starts with "<image ". For example, "<image id="a">" followed by
    // "<init_from>wood.png</init_from>" copies wood.png from the model's folder.
    const QByteArray line = document.readLine().trimmed();
    if (inImage && line.startsWith(open) && line.endsWith(close)) {
      const QString name = QFile::decodeName(line.mid(open.size(), line.size() - open.size() - close.size()));
      // Names that contain '/' are skipped, and InModelFolders must accept the source path before
      // it is copied.
      if (!name.isEmpty() && !name.contains(u'/') && InModelFolders(modelFolder, modelFolder + name))
        CopyReplacing(modelFolder + name, documentFolder + name);
    }
    // The flag is set again from every line, so only the line directly after an image's start is
    // examined.
    inImage = line.startsWith("<image ");
  }
}

}  // namespace zorb3d
