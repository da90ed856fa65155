#pragma once
// A StatusChannels that records every call, for tests.
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "StatusChannels.h"

namespace zorb3d {

struct StatusLine {
  QString text;
  bool bold = false;
  Rgb colour;
};

struct ProgressCall {
  int position = 0;
  int maximum = 0;
  int style = 0;
  friend bool operator==(const ProgressCall&, const ProgressCall&) = default;
};

class RecordingStatusChannels : public StatusChannels {
 public:
  void ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) override;
  void SetStatusBar(const QString& text) override { statusBar = text; }
  void ShowSystemError(int code) override { systemErrors.push_back(code); }
  void SetProgress(int position, int maximum, int style) override { progress.push_back({position, maximum, style}); }
  ChoiceAnswer AskChoice(const ChoiceRequest& request) override;
  void ShowInfoText(int kind) override { infoTexts.push_back(kind); }
  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }
  void ShowInformation(const QString& text) override { informations << text; }

  // Texts of the lines currently in the status box.
  QStringList LineTexts() const;

  // Runs after each status line, as window events do during the GUI's pause before the next one.
  std::function<void()> afterLine;

  std::vector<StatusLine> lines;  // what the status box holds now
  int clears = 0;
  QString statusBar;
  std::vector<int> systemErrors;
  std::vector<ProgressCall> progress;
  std::vector<ChoiceRequest> questions;
  std::deque<ChoiceAnswer> answers;  // answers to give, in order; First when empty
  std::vector<int> infoTexts;
  QStringList messages;
  QStringList errors;
  QStringList informations;
};

}  // namespace zorb3d
