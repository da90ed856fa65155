/*
 * Gives the publisher its view of the operating system: folders, the login name, the program
 * version, system error texts, program start, a graphics library probe and heap trimming. The
 * functions keep no state between calls, except the version override that SetProgramVersion stores
 * and ProgramVersion and VersionPart read. SystemFolder depends on ProgramFolder when the build
 * gives a relative folder.
 */
#include "Platform.h"

#include <dlfcn.h>
#include <locale.h>
#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "StatusChannels.h"

#ifndef ZORB3D_VERSION
#error "ZORB3D_VERSION must be defined by the build"
#endif
#ifndef ZORB3D_DEFAULT_SYSTEM_DIR
#error "ZORB3D_DEFAULT_SYSTEM_DIR must be defined by the build"
#endif

namespace zorb3d {
namespace {

// Gives tr() under the "Platform" context for the translatable messages below.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Platform)
};

// A function-local static holds the version set at run time; an empty text means the compiled-in
// version applies.
QString& VersionOverride() {
  static QString version;
  return version;
}

// Appends '/' only when it is missing, so "/opt/app" becomes "/opt/app/" and "/opt/app/" stays as
// it is.
QString WithTrailingSlash(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

}  // namespace

// Removes every trailing '/' but keeps a lone "/", so "/home/u//" gives "/home/u" and "/" stays
// "/".
QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

QString SystemFolder() {
  const QByteArray fromEnvironment = qgetenv("ZORB3D_SYSTEM_DIR");
  // The variable counts as soon as it is set, even to an empty value, which then yields an empty
  // folder.
  if (qEnvironmentVariableIsSet("ZORB3D_SYSTEM_DIR")) return QString::fromLocal8Bit(fromEnvironment);
  const QString compiled = QStringLiteral(ZORB3D_DEFAULT_SYSTEM_DIR);
  if (QDir::isAbsolutePath(compiled)) return compiled;
  // ProgramFolder ends with '/', so a compiled "../lib" joins as "/opt/bin/../lib" and cleanPath
  // turns that into "/opt/lib".
  return QDir::cleanPath(ProgramFolder() + compiled);  // relative to the installed programs
}

QString ProgramFolder() {
  QString folder;
  // applicationDirPath needs an application object; without one, or when it gives nothing, the
  // current directory is used.
  if (QCoreApplication::instance()) folder = QCoreApplication::applicationDirPath();
  if (folder.isEmpty()) folder = QDir::currentPath();
  return WithTrailingSlash(folder);
}

QString UserName() {
  // The password entry is used only when it holds a non-empty name; otherwise the USER variable is
  // the answer.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
    return QString::fromLocal8Bit(entry->pw_name);
  return qEnvironmentVariable("USER");
}

QString ProgramVersion() { return VersionOverride().isEmpty() ? QStringLiteral(ZORB3D_VERSION) : VersionOverride(); }

void SetProgramVersion(const QString& version) { VersionOverride() = version; }

QString VersionPart(int kind) {
  const QStringList parts = ProgramVersion().split(u'.');
  if (kind < 1 || kind > 4 || parts.size() != 4) return {};
  bool ok = false;
  const uint value = parts[kind - 1].toUInt(&ok);
  // Each part must be a number from 0 to 65535. Re-formatting it drops leading zeros, so "007"
  // gives "7".
  if (!ok || value > 0xFFFF) return {};
  return QString::number(value);
}

QString SystemErrorText(int code) {
  // Only codes the system knows have a text; strerror would invent "Unknown error N".
  if (code <= 0 || strerrordesc_np(code) == nullptr) return {};
  // The empty locale name takes the message language from the environment. If newlocale fails,
  // plain strerror is used instead.
  locale_t locale = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(nullptr));
  const char* text = locale ? strerror_l(code, locale) : strerror(code);
  QString result = QString::fromLocal8Bit(text);
  if (locale) freelocale(locale);
  return result;
}

bool IsExecutableFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

int StartProgram(const QString& program, const QStringList& arguments) {
  // A missing file reports ENOENT before the executable check can report EACCES. A start that
  // fails after both checks reports ENOEXEC.
  if (!QFileInfo::exists(program)) return ENOENT;
  if (!IsExecutableFile(program)) return EACCES;
  return QProcess::startDetached(program, arguments) ? 0 : ENOEXEC;
}

bool GraphicsLibraryPresent() {
  for (const char* name : {"libGL.so.1", "libEGL.so.1"}) {
    // Either library is enough. The handle is closed at once because the load only probes that the
    // library exists.
    if (void* handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
      dlclose(handle);
      return true;
    }
  }
  return false;
}

void TrimMemory(StatusChannels& status) {
  // errno is cleared first so that a value left from an earlier call is not read as a trimming
  // failure.
  errno = 0;
  malloc_trim(0);  // returns whether memory was released; only an errno means failure
  if (errno == ENOMEM) Report(status, Texts::tr("ZORB 3D Memory Trimming Failed"), LineStyle::kError);
  // Lets pending events run, such as painting the error line just reported.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace zorb3d
