/*
 * RunCommand runs a Command, which names a program, its arguments and files for standard input and
 * output, and returns once it ends, leaving the combined standard output and error, the exit code
 * and a done flag in a RunnerState. Events are still processed while a command runs, so a timer
 * can try a second command; that attempt fails because a RunnerState runs one command at a time.
 * BuildConverterCommand gives both a quoted text to show and the argument list actually run.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "CommandRunner.h"
#include "ConverterCommand.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

// Runs a script through /bin/sh with no input or output file.
Command Shell(const QString& script) { return {"/bin/sh", {"-c", script}, {}, {}}; }

}  // namespace

TEST(CommandRunner, KeepsEveryByteOfStandardErrorAndTheExitCode) {
  RunnerState runner;
  // A thousand bytes written to standard error must all reach RunnerOutput, and the exit code 3 is
  // kept.
  ASSERT_TRUE(RunCommand(runner, Shell("head -c 1000 /dev/zero | tr '\\000' x >&2; exit 3")));
  EXPECT_TRUE(runner.RunnerDone);
  EXPECT_EQ(runner.RunnerOutput, QByteArray(1000, 'x'));
  EXPECT_EQ(runner.RunnerExitCode, 3u);
}

TEST(CommandRunner, OutputAndErrorArriveInOrder) {
  RunnerState runner;
  ASSERT_TRUE(RunCommand(runner, Shell("echo one; sleep 0.1; echo two >&2; sleep 0.1; echo three")));
  EXPECT_EQ(runner.RunnerOutput, "one\ntwo\nthree\n");
  EXPECT_EQ(runner.RunnerExitCode, 0u);
}

TEST(CommandRunner, ProgramThatCannotStartDoesNotKeepThePreviousCode) {
  RunnerState runner;
  RunCommand(runner, Shell("exit 0"));
  ASSERT_EQ(runner.RunnerExitCode, 0u);
  // A program that does not exist still counts as run: the exit code becomes kCannotStartExitCode
  // and the output starts with the program's path.
  ASSERT_TRUE(RunCommand(runner, {"/no/such/o3dConverter", {"a.dae", "b.o3dtgz"}, {}, {}}));
  EXPECT_TRUE(runner.RunnerDone);
  EXPECT_EQ(runner.RunnerExitCode, kCannotStartExitCode);
  EXPECT_TRUE(runner.RunnerOutput.startsWith("/no/such/o3dConverter: ")) << runner.RunnerOutput.toStdString();
}

TEST(CommandRunner, RunsInItsWorkingFolderWithRedirections) {
  TempDir dir;
  RunnerState runner;
  runner.RunnerWorkDir = dir.path();
  const QString in = dir.write("in.txt", "hello\n");
  ASSERT_TRUE(RunCommand(runner, {"/bin/sh", {"-c", "pwd >&2; tr a-z A-Z"}, in, dir.file("out.txt")}));
  EXPECT_EQ(TempDir::read(dir.file("out.txt")), "HELLO\n");
  // pwd goes to standard error, which is collected; a slash is appended to both sides so that a
  // trailing slash on either does not matter.
  EXPECT_EQ(QString::fromLocal8Bit(runner.RunnerOutput).trimmed() + '/', QDir(dir.path()).canonicalPath() + '/');
}

TEST(CommandRunner, OneCommandAtATime) {
  RunnerState runner;
  bool secondRan = true;
  QTimer::singleShot(50, [&] { secondRan = RunCommand(runner, Shell("exit 0")); });
  ASSERT_TRUE(RunCommand(runner, Shell("sleep 0.4")));
  EXPECT_FALSE(secondRan);
  EXPECT_FALSE(runner.RunnerRunning);
}

TEST(ConverterCommand, TextAsShownAndArgumentsAsRun) {
  TempDir dir;
  const QString hostile = dir.path() + "a\"; touch HACKED; \" $(touch HACKED) `touch HACKED`.dae";
  const ConverterCommandLine line =
      BuildConverterCommand("/bin/echo", "-pretty-print -up-axis=0,1,0 ", hostile, dir.path() + "out x.o3dtgz");
  // The shown text quotes each path, while the options are split at spaces into separate arguments
  // and each path stays one argument.
  EXPECT_EQ(line.text, "/bin/echo -pretty-print -up-axis=0,1,0 \"" + hostile + "\" \"" + dir.path() + "out x.o3dtgz\"");
  EXPECT_EQ(line.command.arguments,
            QStringList({"-pretty-print", "-up-axis=0,1,0", hostile, dir.path() + "out x.o3dtgz"}));

  RunnerState runner;
  runner.RunnerWorkDir = dir.path();
  ASSERT_TRUE(RunCommand(runner, line.command));
  EXPECT_EQ(QString::fromLocal8Bit(runner.RunnerOutput),
            "-pretty-print -up-axis=0,1,0 " + hostile + " " + dir.path() + "out x.o3dtgz\n");
  // echo runs directly rather than through a shell, so none of the quotes, $() or backticks in the
  // path create the file.
  EXPECT_FALSE(QFile::exists(dir.file("HACKED")));
}
