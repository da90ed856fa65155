/*
 * Builds a simpler workbench frame with a two-tab widget. The Scene tab holds a web view and a
 * hidden, editable address combo; the Source tab holds a QScintilla editor that shows line
 * numbers. Its methods act on these widgets directly: loading a path or address, emptying the
 * address box and switching or hiding tabs. The progress bar floats over the tab row and is placed
 * again on each resize.
 */
#include "gwsViewPanelFrameZ3D.h"

#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace zorb3d {

TgwsViewPanelFrame::TgwsViewPanelFrame(QWidget* parent)
    : QWidget(parent),
      PageControl1(new QTabWidget(this)),
      TabSheet1(new QWidget),
      TabSheet2(new QWidget),
      EmbeddedWB1(new QWebEngineView(TabSheet1)),
      AdvMemo1(new QsciScintilla(TabSheet2)),
      ComboBox1(new QComboBox(TabSheet1)),
      ProgressBar1(new QProgressBar(this)) {
  setObjectName(QStringLiteral("TgwsViewPanelFrame"));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  EmbeddedWB1->setObjectName(QStringLiteral("EmbeddedWB1"));
  AdvMemo1->setObjectName(QStringLiteral("AdvMemo1"));
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

  PageControl1->setDocumentMode(true);
  PageControl1->addTab(TabSheet1, QStringLiteral("Scene"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Source"));

  ComboBox1->setEditable(true);
  // The combo is parented to the Scene tab but is left out of its layout and kept hidden.
  ComboBox1->setVisible(false);

  auto* sceneLayout = new QVBoxLayout(TabSheet1);
  sceneLayout->setContentsMargins(0, 0, 0, 0);
  sceneLayout->addWidget(EmbeddedWB1);
  auto* sourceLayout = new QVBoxLayout(TabSheet2);
  sourceLayout->setContentsMargins(0, 0, 0, 0);
  sourceLayout->addWidget(AdvMemo1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1);

  AdvMemo1->setUtf8(true);
  AdvMemo1->setMarginType(0, QsciScintilla::NumberMargin);
  // Margin 0 shows line numbers and is sized to fit five digits.
  AdvMemo1->setMarginWidth(0, QStringLiteral("00000"));

  ProgressBar1->setFixedSize(150, 14);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setVisible(false);
  ProgressBar1->raise();
}

void TgwsViewPanelFrame::Navigate(const QString& pathOrAddress) {
  // An absolute path becomes a file URL. Anything else, relative paths included, goes through
  // fromUserInput, which for example adds a scheme to a bare host name.
  const QUrl url = QFileInfo(pathOrAddress).isAbsolute() ? QUrl::fromLocalFile(pathOrAddress)
                                                          : QUrl::fromUserInput(pathOrAddress);
  EmbeddedWB1->setUrl(url);
}

void TgwsViewPanelFrame::ClearAddressBox() {
  // clear() removes the listed entries, the history; setEditText then empties the edit field,
  // which clear() may leave set.
  ComboBox1->clear();
  ComboBox1->setEditText(QString());
}

void TgwsViewPanelFrame::SetSourcePageVisible(bool visible) { PageControl1->setTabVisible(kSourcePage, visible); }

// The Page values 0 and 1 match the order in which the tabs were added.
void TgwsViewPanelFrame::SelectPage(Page page) { PageControl1->setCurrentIndex(page); }

void TgwsViewPanelFrame::PlaceProgressBar() {
  // Centres the bar in the tab row and clamps its top at 0. Example: a tab row 26 high gives top
  // 6.
  const int barTop = qMax(0, (PageControl1->tabBar()->height() - ProgressBar1->height()) / 2);
  ProgressBar1->move(width() - ProgressBar1->width() - 3, barTop);
}

void TgwsViewPanelFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceProgressBar();
}

}  // namespace zorb3d
