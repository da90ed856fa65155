/*
 * Builds a vertical side bar: a caption row, a stack of panel pages and a row of checkable
 * buttons, one for each kPanels entry. The button group switches the stack through SetActivePanel,
 * which also updates the caption and emits the active panel and whether the Folders panel is
 * showing. The bar can collapse to a narrow strip that shows only its caption row, and it
 * remembers its last expanded width. When attached to a splitter it sets the splitter's sizes and
 * hides the handle while collapsed; without one it fixes its own width. Button tool tips come from
 * an event filter that maps the cursor to a button's hint.
 */
#include "NavigationBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "SidePanelGlyphs.h"

namespace zorb3d {
namespace {

// One row per panel, in index order.
struct PanelEntry {
  const char* objectName;
  const char* caption;
  const char* hint;
  SidePanelGlyph glyph;
};

// Row order sets the panel indices: 0 ClipboardTracker, 1 structure, 2 folders. Both the stack
// index and the button id rely on it. QT_TRANSLATE_NOOP only marks the strings; tr translates them
// when they are looked up.
const PanelEntry kPanels[NavigationBar::kPanelCount] = {
    {"AdvNavBarPanel1", QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "ClipBoard Tracker"),
     QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "ClipBoard"), SidePanelGlyph::ClipboardPanel},
    {"AdvNavBarPanel2", QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "Source Structure"),
     QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "Structure"), SidePanelGlyph::StructurePanel},
    {"AdvNavBarPanel3", QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "Files Folders"),
     QT_TRANSLATE_NOOP("zorb3d::NavigationBar", "Files Folders"), SidePanelGlyph::FoldersPanel},
};

// The caption row is as tall as the collapsed bar is wide.
constexpr int kCaptionHeight = NavigationBar::kCollapsedWidth;
constexpr int kGlyphSize = 20;
const QColor kCaptionBackground{64, 68, 64};
const QColor kButtonRowBackground{232, 234, 232};

const PanelEntry* EntryOf(int panel) {
  // An out-of-range index gives nullptr, and every panel lookup checks for it first.
  return panel >= 0 && panel < NavigationBar::kPanelCount ? &kPanels[panel] : nullptr;
}

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AdvNavBar1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildCaptionRow());
  panels_ = new QStackedWidget(this);
  panels_->setObjectName(QStringLiteral("AdvNavBar1Panels"));
  // Pages are added in kPanels order, so each stack index equals its panel index.
  for (const PanelEntry& entry : kPanels) {
    auto* panel = new QWidget(panels_);
    panel->setObjectName(QString::fromLatin1(entry.objectName));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panels_->addWidget(panel);
  }
  layout->addWidget(panels_, 1);
  layout->addWidget(BuildButtonRow());
  layout->addStretch(0);  // keeps the caption row at the top while collapsed
  setAutoFillBackground(true);
  SetCaptionColor(kExpandedCaptionColor);
  setFixedWidth(kExpandedWidth);
  // Starts on the Structure panel. Its signals fire during construction, before any receiver can
  // be connected.
  SetActivePanel(kStructurePanel);
}

QWidget* NavigationBar::BuildCaptionRow() {
  captionRow_ = new QWidget(this);
  captionRow_->setObjectName(QStringLiteral("AdvNavBar1CaptionRow"));
  captionRow_->setFixedHeight(kCaptionHeight);
  captionRow_->setAutoFillBackground(true);
  QPalette palette = captionRow_->palette();
  palette.setColor(QPalette::Window, kCaptionBackground);
  captionRow_->setPalette(palette);
  auto* row = new QHBoxLayout(captionRow_);
  row->setContentsMargins(6, 0, 2, 0);
  row->setSpacing(2);
  captionLabel_ = new QLabel(captionRow_);
  captionLabel_->setObjectName(QStringLiteral("AdvNavBar1Caption"));
  QFont font = captionLabel_->font();
  font.setBold(true);
  captionLabel_->setFont(font);
  row->addWidget(captionLabel_, 1);
  collapseButton_ = new QToolButton(captionRow_);
  collapseButton_->setObjectName(QStringLiteral("AdvNavBar1CollapseButton"));
  collapseButton_->setAutoRaise(true);
  collapseButton_->setFocusPolicy(Qt::NoFocus);
  collapseButton_->setFixedSize(kCaptionHeight - 4, kCaptionHeight - 4);
  collapseButton_->setIcon(DrawSidePanelGlyph(SidePanelGlyph::Collapse, 16));
  // The same button collapses and expands; SetCollapsed ignores a call that does not change the
  // state.
  connect(collapseButton_, &QToolButton::clicked, this, [this] { SetCollapsed(!collapsed_); });
  row->addWidget(collapseButton_);
  return captionRow_;
}

QWidget* NavigationBar::BuildButtonRow() {
  buttonRow_ = new QWidget(this);
  buttonRow_->setObjectName(QStringLiteral("AdvNavBar1PanelButtons"));
  // The row's height is kHintBand, the bottom band that HintAt answers for.
  buttonRow_->setFixedHeight(kHintBand);
  buttonRow_->setAutoFillBackground(true);
  QPalette palette = buttonRow_->palette();
  palette.setColor(QPalette::Window, kButtonRowBackground);
  buttonRow_->setPalette(palette);
  // The filter on the row and on each button sends their tool-tip events to eventFilter.
  buttonRow_->installEventFilter(this);
  auto* row = new QHBoxLayout(buttonRow_);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  panelButtons_ = new QButtonGroup(this);
  for (int i = 0; i < kPanelCount; ++i) {
    auto* button = new QToolButton(buttonRow_);
    button->setObjectName(QString::fromLatin1(kPanels[i].objectName) + QStringLiteral("Button"));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(DrawSidePanelGlyph(kPanels[i].glyph, kGlyphSize));
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->setAccessibleName(PanelHint(i));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->installEventFilter(this);
    // The button id is the panel index, so idClicked passes it straight to SetActivePanel.
    panelButtons_->addButton(button, i);
    row->addWidget(button);
    buttons_[i] = button;
  }
  connect(panelButtons_, &QButtonGroup::idClicked, this, &NavigationBar::SetActivePanel);
  return buttonRow_;
}

void NavigationBar::SetPanelContent(int panel, QWidget* content) {
  QWidget* page = PanelWidget(panel);
  if (!page || !content) return;
  // Appends content to the page's layout; a second call adds a second widget under the first. A
  // bad index or a null content does nothing.
  page->layout()->addWidget(content);
}

QWidget* NavigationBar::PanelWidget(int panel) const { return EntryOf(panel) ? panels_->widget(panel) : nullptr; }

QString NavigationBar::PanelCaption(int panel) {
  const PanelEntry* entry = EntryOf(panel);
  return entry ? tr(entry->caption) : QString();
}

QString NavigationBar::PanelHint(int panel) {
  const PanelEntry* entry = EntryOf(panel);
  return entry ? tr(entry->hint) : QString();
}

void NavigationBar::SetActivePanel(int panel) {
  if (!EntryOf(panel)) return;
  panels_->setCurrentIndex(panel);
  // Checking the button matters when the panel is chosen in code. The group is exclusive by
  // default, so the other buttons uncheck.
  buttons_[panel]->setChecked(true);
  ShowCaption();
  emit ActivePanelChanged(panel);
  // Both signals fire on every valid call, even when the panel does not change.
  emit FolderTabsShown(panel == kFoldersPanel);
}

int NavigationBar::ActivePanel() const { return panels_->currentIndex(); }

void NavigationBar::AttachSplitter(QSplitter* splitter) {
  splitter_ = splitter;
  const int index = splitter_ ? splitter_->indexOf(this) : -1;
  // splitter_ is kept even when the bar is not in it. SplitterPosition then falls back to width(),
  // and the setters find no index and do nothing.
  if (index < 0) return;
  // Inside a splitter the user sets the width; the bar keeps a least width, and the editor's
  // side takes what the window gains.
  splitter_->setCollapsible(index, false);
  splitter_->setStretchFactor(index, 0);
  if (index + 1 < splitter_->count()) splitter_->setStretchFactor(index + 1, 1);
  setMinimumWidth(collapsed_ ? kCollapsedWidth : kMinimumExpandedWidth);
  setMaximumWidth(collapsed_ ? kCollapsedWidth : QWIDGETSIZE_MAX);
  // While collapsed, position 0 is clamped up to kCollapsedWidth by SetSplitterPosition's qBound.
  SetSplitterPosition(collapsed_ ? 0 : rememberedPosition_);
  SetSplitterHandleVisible(!collapsed_);
}

QSize NavigationBar::sizeHint() const {
  // When expanded, the hint uses the remembered width. This is what counts before the splitter has
  // laid out, as the guard in SetSplitterPosition notes.
  return QSize(collapsed_ ? kCollapsedWidth : rememberedPosition_, QWidget::sizeHint().height());
}

void NavigationBar::SetCollapsed(bool collapsed) {
  if (collapsed == collapsed_) return;
  if (collapsed)
    AdvNavBar1Collapse();
  else
    AdvNavBar1Expand();
}

void NavigationBar::AdvNavBar1Collapse() {
  collapsed_ = true;
  const int position = SplitterPosition();
  // Stores the width only when it is wider than the strip, so a second collapse keeps the real
  // width. Example: a bar 220 wide remembers 220 and expands back to 220.
  if (position > kCollapsedWidth) rememberedPosition_ = position;
  panels_->hide();
  buttonRow_->hide();
  // The width is fixed before the splitter moves, so qBound turns position 0 into kCollapsedWidth.
  setFixedWidth(kCollapsedWidth);
  SetSplitterPosition(0);
  SetCaptionColor(kCollapsedCaptionColor);
  SetSplitterHandleVisible(false);
  ShowCollapsedStrip(true);
  ShowCaption();
  collapseButton_->setIcon(DrawSidePanelGlyph(SidePanelGlyph::Expand, 16));
}

void NavigationBar::AdvNavBar1Expand() {
  collapsed_ = false;
  panels_->show();
  buttonRow_->show();
  if (splitter_) {
    setMinimumWidth(kMinimumExpandedWidth);
    setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    // Without a splitter, the remembered width becomes the bar's fixed width.
    setFixedWidth(rememberedPosition_);
  }
  // The limits were reset just before, so qBound lets the remembered width through. Without a
  // splitter this does nothing.
  SetSplitterPosition(rememberedPosition_);
  SetCaptionColor(kExpandedCaptionColor);
  SetSplitterHandleVisible(true);
  ShowCollapsedStrip(false);
  ShowCaption();
  collapseButton_->setIcon(DrawSidePanelGlyph(SidePanelGlyph::Collapse, 16));
}

int NavigationBar::SplitterPosition() const {
  if (!splitter_) return width();
  const int index = splitter_->indexOf(const_cast<NavigationBar*>(this));
  // sizes().value returns 0 for an index the list does not hold.
  return index < 0 ? width() : splitter_->sizes().value(index);
}

void NavigationBar::SetSplitterPosition(int position) {
  if (!splitter_) return;
  const int index = splitter_->indexOf(this);
  QList<int> sizes = splitter_->sizes();
  if (index < 0 || index + 1 >= sizes.size()) return;
  const int pair = sizes[index] + sizes[index + 1];
  if (pair <= 0) return;  // not laid out yet: the bar's size hint counts
  sizes[index] = qBound(minimumWidth(), position, maximumWidth());
  // The bar and its right neighbour share their combined width. Example: a pair of 1000 and a
  // position of 220 give 220 and 780; qMax stops the neighbour going below 0.
  sizes[index + 1] = qMax(0, pair - sizes[index]);
  splitter_->setSizes(sizes);
}

void NavigationBar::SetSplitterHandleVisible(bool visible) {
  if (!splitter_) return;
  const int index = splitter_->indexOf(this);
  if (index < 0 || index + 1 >= splitter_->count()) return;
  // The splitter shows its handles again whenever it lays out, so a hidden handle also has no
  // width and takes no mouse.
  if (!visible) {
    // Saves the current handle width before zeroing it, so showing the handle can restore it.
    handleWidth_ = splitter_->handleWidth();
    splitter_->setHandleWidth(0);
  } else if (handleWidth_ >= 0) {
    splitter_->setHandleWidth(handleWidth_);
  }
  // Handle index + 1 is the one between the bar and the widget to its right.
  QSplitterHandle* handle = splitter_->handle(index + 1);
  handle->setEnabled(visible);
  handle->setVisible(visible);
}

void NavigationBar::ShowCollapsedStrip(bool collapsed) {
  // Collapsed, the whole strip takes the caption row's colour.
  QPalette strip = palette();
  strip.setColor(QPalette::Window,
                 collapsed ? kCaptionBackground : QApplication::palette(this).color(QPalette::Window));
  setPalette(strip);
}

void NavigationBar::SetCaptionColor(QRgb colour) {
  QPalette palette = captionLabel_->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
  captionLabel_->setPalette(palette);
}

// The caption is blank while collapsed, since only the strip shows.
void NavigationBar::ShowCaption() { captionLabel_->setText(collapsed_ ? QString() : PanelCaption(ActivePanel())); }

QString NavigationBar::Caption() const { return captionLabel_->text(); }

QColor NavigationBar::CaptionColor() const { return captionLabel_->palette().color(QPalette::WindowText); }

QString NavigationBar::HintAt(const QPoint& barPoint) const {
  // Hints appear only while expanded and only in the bottom kHintBand rows. Example: if the bar
  // were 400 high and the band 30, y from 370 to 399 would count.
  if (collapsed_ || barPoint.y() < height() - kHintBand || barPoint.y() >= height()) return QString();
  for (int i = 0; i < kPanelCount; ++i) {
    // Maps each button's left edge into bar coordinates and tests x against [left, left + width).
    const int left = buttons_[i]->mapTo(this, QPoint(0, 0)).x();
    if (barPoint.x() >= left && barPoint.x() < left + buttons_[i]->width()) return PanelHint(i);
  }
  return QString();
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
  // Events other than tool tips pass through untouched.
  if (event->type() != QEvent::ToolTip) return QWidget::eventFilter(watched, event);
  auto* help = static_cast<QHelpEvent*>(event);
  // The global position is mapped into bar coordinates, so the same test works whether the row or
  // a button received the event.
  const QString hint = HintAt(mapFromGlobal(help->globalPos()));
  if (hint.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), hint, this);
  // Returns true even when no hint applies, so no default tool tip shows.
  return true;
}

}  // namespace zorb3d
