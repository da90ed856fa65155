#pragma once
// The channels through which every operation tells the user what happened.
// The GUI implements them with widgets, the CLI on the console, tests with a recorder.
#include <QString>

#include "Pauses.h"

namespace zorb3d {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Progress bar styles.
inline constexpr int kProgressNormal = 1;
inline constexpr int kProgressMarquee = 2;

enum class Choice { First, Second };

struct ChoiceRequest {
  QString title;
  QString firstButton;
  QString secondButton;
  QString instruction;
  QString content;
  QString verification;  // empty: no check box
};

struct ChoiceAnswer {
  Choice choice = Choice::First;
  bool verified = false;  // state of the verification check box
};

// Kinds of the longer info texts shown in the alert window.
enum InfoKind { kInfoMinification = 0, kInfoWebBrowsers, kInfoAssets, kInfoShaders, kInfoO3djs };

class StatusChannels {
 public:
  virtual ~StatusChannels() = default;

  // Appends one coloured line to the status box (or clears it when clear is true).
  virtual void ReportStatus(const QString& text, bool clear, bool bold, Rgb colour) = 0;
  virtual void SetStatusBar(const QString& text) = 0;
  // Shows the system's message for an errno-style code; nothing when there is none.
  virtual void ShowSystemError(int code) = 0;
  // Style 1 normal, 2 marquee, other values keep the style; position == maximum hides the bar.
  virtual void SetProgress(int position, int maximum, int style) = 0;
  virtual ChoiceAnswer AskChoice(const ChoiceRequest& request) = 0;
  virtual void ShowInfoText(int kind) = 0;
  // One-button notices: plain (application title), error icon, information icon.
  virtual void ShowMessage(const QString& text) = 0;
  virtual void ShowError(const QString& text) = 0;
  virtual void ShowInformation(const QString& text) = 0;
};

// How a line of the status box looks.
enum class LineStyle {
  kProgress,  // plain black: a step of the operation
  kNotice,    // bold black: something to note on the way
  kDone,      // bold blue: the operation completed
  kFailure,   // bold red: the operation failed
  kError,     // plain red: a problem the operation goes on with
};

// Appends one line of that look to the status box.
inline void Report(StatusChannels& status, const QString& text, LineStyle style = LineStyle::kProgress) {
  const bool bold = style != LineStyle::kProgress && style != LineStyle::kError;
  const Rgb colour = style == LineStyle::kDone                                    ? kBlue
                     : style == LineStyle::kFailure || style == LineStyle::kError ? kRed
                                                                                  : kBlack;
  status.ReportStatus(text, false, bold, colour);
}

// Empties the status box.
inline void ClearStatusBox(StatusChannels& status) { status.ReportStatus(QString(), true, false, kBlack); }

// A brief status bar message: shown, held for `milliseconds` through `pauses`, then cleared.
inline void ShowBriefly(StatusChannels& status, Pauses& pauses, const QString& text, int milliseconds) {
  status.SetStatusBar(text);
  pauses.Pause(milliseconds);
  status.SetStatusBar(QString());
}

}  // namespace zorb3d
