#pragma once
// A workbench frame set up for tests of its Source page, with a workspace in a temporary folder.
#include <Qsci/qsciscintilla.h>

#include <QApplication>

#include "RecordingStatusChannels.h"
#include "SourceEditor.h"
#include "SourcePage.h"
#include "TempDir.h"
#include "gwsViewPanelFrameZ3D.h"

namespace zorb3d::testing {

// Two records: "alert" with a hint of its parameters, "Math.abs" with its object.
inline constexpr const char* kSmallCompletionList =
    "Function\r\nwindow\r\nnone\r\nalert\r\n(message)\r\nShows a message.\r\nalert('hi');\r\n-\r\n"
    "Method\r\nMath\r\nnone\r\nMath.abs\r\n(x)\r\nThe absolute value.\r\nMath.abs(-2);\r\n-\r\n";

struct SourceWorkbench {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  TgwsViewPanelFrame frame;

  // Without a list the workspace has no data/jsacl.
  explicit SourceWorkbench(const char* completionList = kSmallCompletionList, int scriptStyle = 0) {
    state.paths.AppDir = dir.path();
    state.paths.ScenePagePath = dir.file("o3d/temp.html");
    state.settings.ScriptStyle = scriptStyle;
    if (completionList) dir.write("data/jsacl", completionList);
    frame.Bind(state, status);
    frame.resize(900, 500);
    frame.SetUpWorkbench();
  }
  SourcePage& page() { return *frame.Source(); }
  SourceEditor& editor() { return *frame.Source()->Editor(); }
  // The editor's caret as line and column.
  QPair<int, int> caret() {
    int line = 0;
    int index = 0;
    editor().getCursorPosition(&line, &index);
    return {line, index};
  }
};

}  // namespace zorb3d::testing
