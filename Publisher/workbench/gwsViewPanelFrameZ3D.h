#pragma once
// The workbench: the "Scene" page with the viewer and the "Source" page with the page editor.
#include <QWidget>

class QComboBox;
class QProgressBar;
class QTabWidget;
class QWebEngineView;
class QsciScintilla;

namespace zorb3d {

class TgwsViewPanelFrame : public QWidget {
  Q_OBJECT
 public:
  enum Page { kScenePage = 0, kSourcePage = 1 };

  explicit TgwsViewPanelFrame(QWidget* parent = nullptr);

  QTabWidget* PageControl() const { return PageControl1; }
  QWebEngineView* Viewer() const { return EmbeddedWB1; }
  QsciScintilla* Editor() const { return AdvMemo1; }
  QProgressBar* Progress() const { return ProgressBar1; }
  QComboBox* AddressBox() const { return ComboBox1; }

  // Shows a local file or an address in the viewer.
  void Navigate(const QString& pathOrAddress);
  void ClearAddressBox();
  void SetSourcePageVisible(bool visible);
  void SelectPage(Page page);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceProgressBar();

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWebEngineView* EmbeddedWB1;
  QsciScintilla* AdvMemo1;
  QComboBox* ComboBox1;
  QProgressBar* ProgressBar1;
};

}  // namespace zorb3d
