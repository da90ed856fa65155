#include "TemporaryDocument.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "Errors.h"
#include "FileCopy.h"
#include "Translators.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TemporaryDocument)
};

constexpr int kMaxTries = 100;

enum class Reservation { Made, Taken, Impossible };

Reservation CreateNew(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return Reservation::Made;
  }
  return errno == EEXIST ? Reservation::Taken : Reservation::Impossible;
}

// Creates the file only when nothing stands at the path, and only where the writer can put the
// temporary sibling it writes first (seven characters longer).
Reservation Reserve(const QString& path) {
  const Reservation reservation = CreateNew(path);
  if (reservation != Reservation::Made) return reservation;
  const QString sibling = path + QStringLiteral(".zorb3d");
  if (CreateNew(sibling) == Reservation::Impossible) {
    QFile::remove(path);
    return Reservation::Impossible;
  }
  QFile::remove(sibling);
  return Reservation::Made;
}

// "<stem>_temp.dae", then "<stem>_temp2.dae", ...
QString Numbered(const QString& firstChoice, int number) {
  if (number == 1) return firstChoice;
  QString path = firstChoice;
  return path.insert(path.size() - int(sizeof(".dae") - 1), QString::number(number));
}

}  // namespace

TemporaryDocument::TemporaryDocument(const QString& modelPath) : modelPath_(modelPath) {
  const QString firstChoice = TemporaryDocumentPath(modelPath);
  for (int number = 1; number <= kMaxTries; ++number) {
    const QString candidate = Numbered(firstChoice, number);
    const Reservation reservation = Reserve(candidate);
    if (reservation == Reservation::Made) {
      path_ = candidate;
      return;
    }
    if (reservation == Reservation::Impossible) break;
  }
  privateFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zorb3d-import-XXXXXX"));
  if (!privateFolder_->isValid())
    throw Error(Texts::tr("Cannot create a temporary folder for %1: %2")
                    .arg(QFileInfo(modelPath).fileName(), privateFolder_->errorString()));
  // The name beside the model may be too long for any folder; the private folder holds one file.
  path_ = privateFolder_->filePath(QStringLiteral("model_temp.dae"));
  if (Reserve(path_) != Reservation::Made)
    throw Error(Texts::tr("Cannot create a temporary file for %1").arg(QFileInfo(modelPath).fileName()));
}

TemporaryDocument::~TemporaryDocument() {
  if (!path_.isEmpty() && QFileInfo(path_).isFile()) QFile::remove(path_);
}

void TemporaryDocument::CopyPictures() const {
  if (BesideTheModel()) return;
  QFile document(path_);
  if (!document.open(QIODevice::ReadOnly)) return;
  const QString modelFolder = QFileInfo(modelPath_).absolutePath() + u'/';
  const QByteArray open = "<init_from>";
  const QByteArray close = "</init_from>";
  bool inImage = false;  // the file name follows an image's start
  while (!document.atEnd()) {
    const QByteArray line = document.readLine().trimmed();
    if (inImage && line.startsWith(open) && line.endsWith(close)) {
      const QString name = QFile::decodeName(line.mid(open.size(), line.size() - open.size() - close.size()));
      if (!name.isEmpty() && !name.contains(u'/')) CopyReplacing(modelFolder + name, privateFolder_->filePath(name));
    }
    inImage = line.startsWith("<image ");
  }
}

}  // namespace zorb3d
