#pragma once
// The navigation bar left of the page editor (AdvNavBar1): a caption row with the collapse
// button, the active panel, and a 32-pixel row of panel buttons whose hints are the only hints
// of the bar. Panels: 0 "ClipBoard Tracker", 1 "Source Structure", 2 "Files Folders"; each takes
// a content widget.
//
// The bar works with the splitter that holds it, left of the editor (AttachSplitter): collapsing
// remembers the splitter position (the bar's width), sets it to 0 (the bar keeps its 24 pixels)
// and hides the handle (the splitter's handle width is 0 meanwhile); expanding restores both.
// Without a splitter the bar sets its own width.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace zorb3d {

class NavigationBar : public QWidget {
  Q_OBJECT
 public:
  enum Panel { kClipboardPanel = 0, kStructurePanel = 1, kFoldersPanel = 2 };
  static constexpr int kPanelCount = 3;
  static constexpr int kExpandedWidth = 242;
  static constexpr int kCollapsedWidth = 24;
  static constexpr int kMinimumExpandedWidth = 120;  // inside a splitter
  static constexpr int kHintBand = 32;               // hints show only in this many pixels at the bottom
  static constexpr QRgb kCollapsedCaptionColor = 0x00CC00;
  static constexpr QRgb kExpandedCaptionColor = 0xC0C0C0;  // silver

  explicit NavigationBar(QWidget* parent = nullptr);

  // Puts `content` into the panel (the bar takes it over).
  void SetPanelContent(int panel, QWidget* content);
  QWidget* PanelWidget(int panel) const;
  static QString PanelCaption(int panel);
  static QString PanelHint(int panel);

  // Shows the panel and emits FolderTabsShown (true only for "Files Folders").
  void SetActivePanel(int panel);
  int ActivePanel() const;

  // The splitter that holds the bar, with the editor's side right of it.
  void AttachSplitter(QSplitter* splitter);
  void SetCollapsed(bool collapsed);
  bool Collapsed() const { return collapsed_; }
  // The splitter position restored by the next expand.
  int RememberedSplitterPosition() const { return rememberedPosition_; }

  // Its width: 24 pixels collapsed, else the remembered splitter position.
  QSize sizeHint() const override;

  QString Caption() const;
  QColor CaptionColor() const;
  // The hint shown at a point of the bar: a panel button's, and only in the bottom band.
  QString HintAt(const QPoint& barPoint) const;

  // Handlers.
  void AdvNavBar1Collapse();
  void AdvNavBar1Expand();

 signals:
  void FolderTabsShown(bool shown);
  void ActivePanelChanged(int panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildCaptionRow();
  QWidget* BuildButtonRow();
  void SetCaptionColor(QRgb colour);
  void ShowCollapsedStrip(bool collapsed);
  void ShowCaption();
  // Sets the splitter position (the bar's width); the bar's own limits still apply.
  void SetSplitterPosition(int position);
  int SplitterPosition() const;
  void SetSplitterHandleVisible(bool visible);

  QWidget* captionRow_;
  QLabel* captionLabel_;
  QToolButton* collapseButton_;
  QStackedWidget* panels_;
  QWidget* buttonRow_;
  QButtonGroup* panelButtons_;
  std::array<QToolButton*, kPanelCount> buttons_{};
  QPointer<QSplitter> splitter_;
  bool collapsed_ = false;
  int rememberedPosition_ = kExpandedWidth;
  int handleWidth_ = -1;  // the splitter's, while its handle is hidden
};

}  // namespace zorb3d
