#pragma once
// What the core needs of the workbench: the viewer on the "Scene" page and the page editor on
// the "Source" page. The GUI implements these on its widgets, tests with fakes.
#include <QString>
#include <QStringList>

namespace zorb3d {

enum WorkbenchPage { kScenePage = 0, kSourcePage = 1 };

class ViewerPort {
 public:
  virtual ~ViewerPort() = default;
  // Shows a local file (absolute path) or an address; an empty text shows an empty page.
  virtual void Navigate(const QString& pathOrAddress) = 0;
  virtual void Stop() = 0;
  virtual void SelectPage(WorkbenchPage page) = 0;
  virtual void SetSourcePageVisible(bool visible) = 0;
  // The caption of the source editor's first tab.
  virtual void SetSourceCaption(const QString& caption) = 0;
};

class EditorPort {
 public:
  virtual ~EditorPort() = default;
  virtual QStringList Lines() const = 0;
  // Replaces every line.
  virtual void SetLines(const QStringList& lines) = 0;
  virtual void ClearUndoHistory() = 0;
};

// Stops the viewer, shows an empty page and stops again, before files of the shown page change.
inline void BlankViewer(ViewerPort& viewer) {
  viewer.Stop();
  viewer.Navigate(QString());
  viewer.Stop();
}

}  // namespace zorb3d
