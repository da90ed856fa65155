/*
 * Builds the frameless base scene window and serves as its BaseSceneListView. The Add, Set, Remove
 * and Default buttons pass the held host and the window itself to the BaseSceneList commands,
 * which read and change the list through the view methods. Every show refills the list through
 * FillBaseSceneList. Because the window has no system caption, an event filter moves it when the
 * panel is dragged and closes it when the close icon is clicked.
 */
#include "gwsSetBaseSceneFormZ3D.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QWindow>

#include "Pauses.h"
#include "Pictures.h"

namespace zorb3d {
namespace {

constexpr int kCaptionHeight = 28;
constexpr int kMargin = 12;
// All buttons stand at this x; the name box and the list are 276 - 24 = 252 wide from x 12, so
// they end at 264 and leave a 12 pixel gap before the buttons.
constexpr int kButtonLeft = 276;
constexpr QSize kButtonSize{87, 25};
constexpr int kRowHeight = 16;

// Set on the panel, so it reaches every control; the # selectors match the object names given in
// BuildControls.
const char* const kStyle =
    "#AdvPanel2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef3ec);"
    " border: 1px solid #7f977a; }"
    "#CaptionBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a5a36, stop:1 #182618); }"
    "#Label3 { color: white; font-weight: bold; }"
    "#Label2 { color: #2b3a2a; }"
    "#Label1 { color: #2b3a2a; border-top: 1px solid #c9d8c5; padding-top: 2px; }"
    "QLineEdit, QListWidget { border: 1px solid #a9bba5; background: white; }"
    "QListWidget::item:selected { background: #0a7a0a; color: white; }"
    "QPushButton { border: 1px solid #8ea889; border-radius: 3px; color: #1f2e1e;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe9dc); }"
    "QPushButton:hover { border-color: #0a7a0a; }"
    "QPushButton:pressed { background: #cfdecb; }";

// The client rectangle with its corners cut by 5 x 5 ellipses.
QRegion RoundedRegion(const QSize& size) {
  QPainterPath path;
  // A 2.5 radius gives the 5 x 5 corner ellipses; the polygon is rounded to whole pixels because a
  // mask is a pixel region.
  path.addRoundedRect(QRectF(QPointF(0, 0), size), 2.5, 2.5);
  return QRegion(path.toFillPolygon().toPolygon());
}

QPushButton* NewButton(const QString& name, const QString& caption, const QString& hint, int top, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setGeometry(QRect(QPoint(kButtonLeft, top), kButtonSize));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* NewLabel(const QString& name, const QString& text, const QRect& geometry, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

// A tool window with the main window as parent stays over it; being frameless, it needs its own
// dragging and close icon.
TgwsSetBaseSceneForm::TgwsSetBaseSceneForm(BaseSceneHost host, Pauses& pauses, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      host_(std::move(host)),
      pauses_(pauses),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("TgwsSetBaseSceneForm"));
  setWindowTitle(tr(" Set Base Scene"));
  setFixedSize(kClientSize);
  setMask(RoundedRegion(kClientSize));
  BuildControls();
  FileListBoxEx1->clear();
}

void TgwsSetBaseSceneForm::BuildControls() {
  const int width = kClientSize.width();
  AdvPanel2 = new QWidget(this);
  AdvPanel2->setObjectName(QStringLiteral("AdvPanel2"));
  AdvPanel2->setAttribute(Qt::WA_StyledBackground);
  AdvPanel2->setGeometry(QRect(QPoint(0, 0), kClientSize));
  AdvPanel2->setStyleSheet(QString::fromLatin1(kStyle));
  AdvPanel2->setMouseTracking(true);  // a move over it without a button makes the window opaque again
  AdvPanel2->installEventFilter(this);

  // Made before the labels, so they are drawn above it as its later siblings.
  auto* band = new QWidget(AdvPanel2);
  band->setObjectName(QStringLiteral("CaptionBand"));
  band->setAttribute(Qt::WA_StyledBackground);
  band->setAttribute(Qt::WA_TransparentForMouseEvents);  // pressing on it moves the window
  band->setGeometry(1, 1, width - 2, kCaptionHeight - 1);

  Label3 = NewLabel(QStringLiteral("Label3"), tr("Set Base Scene"), QRect(kMargin, 6, 200, 17), AdvPanel2);
  Image1 = NewLabel(QStringLiteral("Image1"), QString(), QRect(width - 16 - 8, 6, 16, 16), AdvPanel2);
  Image1->setPixmap(pictures::Glyph(13, 16));
  Image1->setToolTip(tr("Close"));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->installEventFilter(this);

  Label2 = NewLabel(QStringLiteral("Label2"), tr("Set Scene Name"), QRect(kMargin, 38, 250, 16), AdvPanel2);
  Edit1 = new QLineEdit(AdvPanel2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(kMargin, 56, kButtonLeft - 2 * kMargin, kButtonSize.height());

  FileListBoxEx1 = new QListWidget(AdvPanel2);
  FileListBoxEx1->setObjectName(QStringLiteral("FileListBoxEx1"));
  FileListBoxEx1->setGeometry(kMargin, 90, kButtonLeft - 2 * kMargin, 148);
  FileListBoxEx1->setSelectionMode(QAbstractItemView::SingleSelection);
  FileListBoxEx1->setUniformItemSizes(true);
  FileListBoxEx1->setIconSize(QSize(kRowHeight - 2, kRowHeight - 2));

  Button4 = NewButton(QStringLiteral("Button4"), tr("Add"), tr("Add Current Scene to Base Scene List"), 56, AdvPanel2);
  Button1 = NewButton(QStringLiteral("Button1"), tr("Set"), tr("Set Selected Scene from List"), 90, AdvPanel2);
  Button2 = NewButton(QStringLiteral("Button2"), tr("Remove"), tr("Remove Selected Scene from List"), 121, AdvPanel2);
  Button3 = NewButton(QStringLiteral("Button3"), tr("Default"), QString(), 152, AdvPanel2);
  Label1 = NewLabel(QStringLiteral("Label1"), tr("Status"), QRect(kMargin, 246, width - 2 * kMargin, 20), AdvPanel2);

  connect(Button4, &QPushButton::clicked, this, &TgwsSetBaseSceneForm::Button4Click);
  connect(Button1, &QPushButton::clicked, this, &TgwsSetBaseSceneForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TgwsSetBaseSceneForm::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TgwsSetBaseSceneForm::Button3Click);
}

void TgwsSetBaseSceneForm::ShowBaseSceneList(const std::optional<QString>& name) {
  if (name) Edit1->setText(*name);
  // Calling this while the window is already shown moves and raises it but does not refill the
  // list, since show() then sends no show event.
  if (mainWindow_) move(mainWindow_->frameGeometry().center() - rect().center());
  show();
  raise();
  activateWindow();
}

void TgwsSetBaseSceneForm::Button4Click() { AddBaseScene(host_, *this, Edit1->text()); }

void TgwsSetBaseSceneForm::Button1Click() {
  SetBaseScene(host_, *this);
  FileListBoxEx1->viewport()->repaint();
}

void TgwsSetBaseSceneForm::Button2Click() {
  RemoveBaseScene(host_, *this);
  FileListBoxEx1->viewport()->repaint();
}

void TgwsSetBaseSceneForm::Button3Click() { UseDefaultBaseScene(host_, *this); }

void TgwsSetBaseSceneForm::Image1Click() { close(); }

QStringList TgwsSetBaseSceneForm::Entries() const {
  QStringList entries;
  for (int row = 0; row < FileListBoxEx1->count(); ++row) entries << FileListBoxEx1->item(row)->text();
  return entries;
}

void TgwsSetBaseSceneForm::SetEntries(const QStringList& entries) {
  const QFileIconProvider icons;
  FileListBoxEx1->clear();
  for (const QString& entry : entries) {
    // The icon is the file system's icon for that file in BaseSceneDir.
    auto* item = new QListWidgetItem(icons.icon(QFileInfo(host_.state.paths.BaseSceneDir + entry)), entry);
    item->setSizeHint(QSize(0, kRowHeight));
    FileListBoxEx1->addItem(item);
  }
  // Keeps the interface rule that nothing is selected after SetEntries.
  ClearSelection();
}

int TgwsSetBaseSceneForm::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = FileListBoxEx1->selectedItems();
  return selected.isEmpty() ? -1 : FileListBoxEx1->row(selected.front());
}

void TgwsSetBaseSceneForm::ClearSelection() {
  FileListBoxEx1->clearSelection();
  // Clears the current row as well, so no item is left current after the selection is cleared.
  FileListBoxEx1->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// takeItem hands the item over, so it is deleted here; an index outside the list gives nullptr and
// nothing is deleted.
void TgwsSetBaseSceneForm::RemoveEntry(int index) { delete FileListBoxEx1->takeItem(index); }

void TgwsSetBaseSceneForm::SetStatusLine(const QString& text) {
  Label1->setText(text);
  // Drawn at once, so the text shows while the command that set it is still running.
  Label1->repaint();
}

void TgwsSetBaseSceneForm::AcknowledgeDefault() {
  QFont bold = Button3->font();
  bold.setBold(true);
  Button3->setFont(bold);
  Button3->setText(tr("Loaded"));
  Button3->repaint();
  // The bold "Loaded" shows for kAcknowledgeMs (500 ms) before the default font and caption come
  // back; each repaint draws its state at once.
  pauses_.Pause(kAcknowledgeMs);
  Button3->setFont(QFont());
  Button3->setText(tr("Default"));
  Button3->repaint();
}

void TgwsSetBaseSceneForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Runs after the base show handling, so every time the window appears the list's upkeep runs on
  // BaseSceneDir.
  FillBaseSceneList(host_, *this);
}

bool TgwsSetBaseSceneForm::eventFilter(QObject* watched, QEvent* event) {
  // Cast before the type is known; it is only read for mouse events.
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (watched == Image1) {
    if (event->type() == QEvent::MouseButtonPress) return true;  // the icon does not move the window
    // Closes only on a left release still over the icon, so moving off before letting go cancels.
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
        Image1->rect().contains(mouse->position().toPoint()))
      Image1Click();
    return event->type() == QEvent::MouseButtonRelease;
  }
  if (watched != AdvPanel2) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Only the left button drags; other presses go on as usual.
      if (mouse->button() != Qt::LeftButton) return false;
      AdvPanel2MouseDown(mouse->globalPosition().toPoint());
      return true;
    case QEvent::MouseMove:
      AdvPanel2MouseMove(mouse->globalPosition().toPoint());
      return false;
    case QEvent::MouseButtonRelease:
      AdvPanel2MouseUp();
      return false;
    default:
      return false;
  }
}

void TgwsSetBaseSceneForm::AdvPanel2MouseDown(const QPoint& globalPosition) {
  // The window turns about half transparent (128/255) while it is being moved.
  setWindowOpacity(kDragOpacity);
  // When the window system takes the move over, this returns before keeping an offset, so later
  // panel moves only touch the opacity.
  if (QWindow* window = windowHandle(); window && window->startSystemMove()) return;
  // Example: a press at (500, 300) with the window at (400, 250) keeps (100, 50); a move to (520,
  // 330) then puts the window at (420, 280).
  dragOffset_ = globalPosition - pos();
}

void TgwsSetBaseSceneForm::AdvPanel2MouseMove(const QPoint& globalPosition) {
  if (dragOffset_) {
    move(globalPosition - *dragOffset_);
    return;
  }
  setWindowOpacity(1.0);
}

void TgwsSetBaseSceneForm::AdvPanel2MouseUp() {
  dragOffset_.reset();
  setWindowOpacity(1.0);
}

}  // namespace zorb3d
