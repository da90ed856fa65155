/*
 * Copies and removes a scene package together with its companion, which is the file at the
 * package's path plus ".js". CopyPackage opens a ReplacingFile for each target and fills both. It
 * finishes both and only then commits both, so a failed read, write or finish throws before
 * anything at the target is replaced. Every failure goes through Fail, which stores the system's
 * code in errno before throwing Error.
 */
#include "PackageFiles.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "Errors.h"
#include "FileCopy.h"
#include "FileNames.h"
#include "ReplacingFile.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(PackageFiles)
};

std::string Native(const QString& path) { return EncodeFileName(path).toStdString(); }

bool IsFile(const QString& path) {
  struct stat status {};
  return ::stat(Native(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// errno is set just before the throw, so whoever catches Error and then reads errno gets this
// failure's code.
[[noreturn]] void Fail(const QString& text, int error) {
  errno = error;
  throw Error(text);
}

// Fills `out` with a copy of `from`; throws naming the file that failed.
void CopyInto(const QString& from, const QString& to, filewrite::ReplacingFile& out) {
  const int error = filewrite::CopyInto(Native(from), out);
  if (error == 0) return;
  // A nonzero out.Error() means the writing side failed, so the message names the target;
  // otherwise reading `from` failed and the message names the source.
  if (out.Error() != 0) Fail(WriteFailureText(to, error), error);
  Fail(Texts::tr("Cannot read %1: %2").arg(ReadableFileName(from), QString::fromLocal8Bit(filewrite::Reason(error))),
       error);
}

}  // namespace

QString PackageCompanionPath(const QString& packagePath) { return packagePath + QStringLiteral(".js"); }

void CopyPackage(const QString& from, const QString& to) {
  // Copying a package onto itself returns at once, with nothing opened or written.
  if (filewrite::SameFile(Native(from), Native(to))) return;
  const QString companion = PackageCompanionPath(from);
  const QString companionTarget = PackageCompanionPath(to);
  // This answer is taken once: it decides both whether a companion is copied and, at the end,
  // whether a stale companion at the target is removed.
  const bool hasCompanion = IsFile(companion);

  filewrite::ReplacingFile package(Native(to));
  std::optional<filewrite::ReplacingFile> script;
  if (hasCompanion) script.emplace(Native(companionTarget));
  CopyInto(from, to, package);
  if (script) CopyInto(companion, companionTarget, *script);
  if (!package.Finish()) Fail(WriteFailureText(to, package.Error()), package.Error());
  if (script && !script->Finish()) Fail(WriteFailureText(companionTarget, script->Error()), script->Error());

  if (!package.Commit()) Fail(WriteFailureText(to, package.Error()), package.Error());
  if (script && !script->Commit()) Fail(WriteFailureText(companionTarget, script->Error()), script->Error());
  // This runs only after the package was committed; a failed removal is not reported.
  if (!hasCompanion && QFileInfo(companionTarget).isFile()) QFile::remove(companionTarget);
}

void RemovePackage(const QString& packagePath) {
  // Each of the two paths is removed only when it is a regular file, so a folder of either name is
  // left alone.
  for (const QString& path : {packagePath, PackageCompanionPath(packagePath)})
    if (QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace zorb3d
