/*
 * Keeps every status call in public fields for tests to inspect. AskChoice logs each request and
 * hands out queued answers in order.
 */
#include "RecordingStatusChannels.h"

namespace zorb3d {

void RecordingStatusChannels::ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) {
  // A clear ignores its text and touches neither statusBar nor afterLine.
  if (clear) {
    lines.clear();
    ++clears;
    return;
  }
  lines.push_back({text, bold, colour});
  statusBar = text;
  if (afterLine) afterLine();
}

ChoiceAnswer RecordingStatusChannels::AskChoice(const ChoiceRequest& request) {
  questions.push_back(request);
  // With no queued answer, a default-constructed ChoiceAnswer is returned.
  if (answers.empty()) return {};
  const ChoiceAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

QStringList RecordingStatusChannels::LineTexts() const {
  QStringList texts;
  for (const StatusLine& line : lines) texts << line.text;
  return texts;
}

}  // namespace zorb3d
