#pragma once
// The status channels on a console: status lines on standard output, one per line; errors on
// standard error; red lines (failures) where `failures` says, else with the other lines. Progress,
// the status bar and the look of the lines are not shown.
#include <cstdio>

#include "StatusChannels.h"

namespace zorb3d {

class ConsoleStatusChannels : public StatusChannels {
 public:
  ConsoleStatusChannels(std::FILE* out = stdout, std::FILE* err = stderr, std::FILE* failures = nullptr)
      : out_(out), err_(err), failures_(failures ? failures : out) {}

  void ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) override;
  void SetStatusBar(const QString&) override {}
  void ShowSystemError(int code) override;
  void SetProgress(int, int, int) override {}
  // Questions take the first answer, as closing the dialog would.
  ChoiceAnswer AskChoice(const ChoiceRequest&) override { return {}; }
  void ShowInfoText(int) override {}
  void ShowMessage(const QString& text) override { WriteLine(out_, text); }
  void ShowError(const QString& text) override { WriteLine(err_, text); }
  void ShowInformation(const QString& text) override { WriteLine(out_, text); }

  static void WriteLine(std::FILE* stream, const QString& text);

 private:
  std::FILE* out_;
  std::FILE* err_;
  std::FILE* failures_;
};

}  // namespace zorb3d
