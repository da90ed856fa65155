#pragma once
// How the publisher reaches the operating system: folders, user, version, memory, error texts.
#include <QString>
#include <QStringList>

namespace zorb3d {

class StatusChannels;

// The user's documents folder without a trailing '/'; empty when it cannot be determined.
QString DocumentsFolder();
// The folder that holds norvane/ZORB3D/ in the installed layout: the library folder beside the
// installed programs unless the build fixed one; the environment's ZORB3D_SYSTEM_DIR overrides it.
QString SystemFolder();
// The folder of the running program, ending with '/'.
QString ProgramFolder();
// The login name of the user; empty when it cannot be read.
QString UserName();

// The four-part program version compiled in ("1.0.0.68").
QString ProgramVersion();
// Replaces the compiled-in version (tests); an empty text restores it.
void SetProgramVersion(const QString& version);
// Part `kind` (1 major, 2 minor, 3 release, 4 build) of the program version; empty on any failure.
QString VersionPart(int kind);

// The system's text for an errno-style code in the user's language; empty when there is none.
QString SystemErrorText(int code);

// A regular file with the execute permission: what runs as a program here.
bool IsExecutableFile(const QString& path);

// Starts a program on its own, not waited for, with `arguments` passed as they are (no shell).
// Returns 0 when it started, else an errno-style code (ENOENT missing, EACCES not executable).
int StartProgram(const QString& program, const QStringList& arguments);

// True when the OpenGL library the viewer renders with can be loaded.
bool GraphicsLibraryPresent();

// Returns freed heap memory to the system, then lets pending events run once.
void TrimMemory(StatusChannels& status);

}  // namespace zorb3d
