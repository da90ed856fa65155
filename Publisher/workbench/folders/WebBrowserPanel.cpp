/*
 * Keeps the Browsers list widget in step with a WebBrowserList built at Bind from the saved
 * settings, and maps that list's run slots onto the five run buttons. Auto, Remove and drops
 * change the WebBrowserList. RefreshBrowserList then redraws the widget, and RefreshBrowserButtons
 * hides every run button and shows only those given a slot. Drops reach the panel through an event
 * filter on the list's viewport: the accept decision is made during the event, and the storing
 * runs later from a zero timer. Until Bind, every action returns early.
 */
#include "WebBrowserPanel.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "BrowserLaunch.h"
#include "FileDrops.h"
#include "FolderTabHeader.h"
#include "ImageButton.h"
#include "Pauses.h"
#include "SourceToolbar.h"
#include "StatusChannels.h"

namespace zorb3d {
QIcon BrowserIcon(const QString& path) {
  const QFileInfo info(path);
  QIcon icon = QIcon::fromTheme(info.fileName());
  // For example, for "/usr/bin/firefox" the theme is asked for "firefox" first, and the file
  // type's icon is used only if the theme has none.
  if (icon.isNull()) icon = QFileIconProvider().icon(info);
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  return icon;
}

WebBrowserPanel::WebBrowserPanel(FolderTabHeader* header, QWidget* page, const std::array<ImageButton*, 5>& runButtons,
                                 QObject* parent)
    : QObject(parent), JamFileList1(new QListWidget(page)), runButtons_(runButtons) {
  setObjectName(QStringLiteral("WebBrowserPanel"));
  JamFileList1->setObjectName(QStringLiteral("JamFileList1"));
  JamFileList1->setSelectionMode(QAbstractItemView::SingleSelection);
  JamFileList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  JamFileList1->setContextMenuPolicy(Qt::NoContextMenu);
  JamFileList1->setIconSize(QSize(16, 16));
  JamFileList1->setAcceptDrops(true);
  JamFileList1->viewport()->setAcceptDrops(true);
  // Drag and drop events are delivered to the viewport, not to the list widget itself, so the
  // filter is installed there.
  JamFileList1->viewport()->installEventFilter(this);
  // This expects `page` to already have a layout.
  page->layout()->addWidget(JamFileList1);

  autoButton_ =
      FolderTabHeader::MakeFlatButton("BrowsersAutoButton", tr("Auto"), tr("Auto Locate Web Browsers on this PC"));
  removeButton_ = FolderTabHeader::MakeFlatButton("BrowsersRemoveButton", tr("Remove"), tr("Remove Selected"));
  header->AddButton(autoButton_);
  header->AddButton(removeButton_);
  connect(autoButton_, &QToolButton::clicked, this, &WebBrowserPanel::AutoClick);
  connect(removeButton_, &QToolButton::clicked, this, &WebBrowserPanel::RemoveClick);
  for (std::size_t slot = 0; slot < runButtons_.size(); ++slot)
    connect(runButtons_[slot], &ImageButton::Clicked, this, [this, slot] { RunInBrowser(int(slot)); });
}

WebBrowserPanel::~WebBrowserPanel() = default;

void WebBrowserPanel::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses) {
  state_ = &state;
  status_ = &status;
  pauses_ = &pauses;
  // Calling Bind again replaces the list with a new one built from the settings.
  browsers_ = std::make_unique<WebBrowserList>(state.settings.WebBrowserList);
}

void WebBrowserPanel::ShowList() {
  const QStringList& shown = browsers_->Shown();
  // The selection is restored by matching text after the rebuild. A path that is gone leaves no
  // current item.
  const QString selected = JamFileList1->currentItem() ? JamFileList1->currentItem()->text() : QString();
  JamFileList1->clear();
  for (const QString& path : shown) {
    auto* item = new QListWidgetItem(BrowserIcon(path), path, JamFileList1);
    item->setToolTip(path);
    if (path == selected) JamFileList1->setCurrentItem(item);
  }
}

void WebBrowserPanel::RefreshBrowserList() {
  if (!browsers_) return;
  browsers_->RefreshBrowserList();
  ShowList();
}

void WebBrowserPanel::RefreshBrowserButtons() {
  if (!browsers_) return;
  RefreshBrowserList();
  // Every button is hidden first, so a button that gets no slot stays hidden.
  for (ImageButton* button : runButtons_) button->hide();
  QHash<QString, QIcon> icons;
  // The callback stores each path's icon, so the loop below reuses it, and it reports whether an
  // icon exists. That presumably decides whether the path may take a slot.
  const std::vector<int> given = browsers_->AssignRunSlots([&icons](const QString& path) {
    const QIcon icon = BrowserIcon(path);
    icons.insert(path, icon);
    return !icon.isNull();
  });
  // The loop is bound by both sizes. If seven slots were given, only the first five buttons would
  // be filled.
  for (std::size_t slot = 0; slot < given.size() && slot < runButtons_.size(); ++slot) {
    // given[slot] is an index into Entries(), not into the list that is shown.
    const QString& path = browsers_->Entries()[std::size_t(given[slot])].Path;
    ImageButton* button = runButtons_[slot];
    const int size = SourceToolbar::kBrowserImageSize;
    button->setPixmap(icons.value(path).pixmap(size, size));
    button->setToolTip(tr("Click to Run Scene in ") + QFileInfo(path).fileName());
    button->show();
  }
}

int WebBrowserPanel::RunInBrowser(int slot) {
  if (!state_ || !status_) return 0;
  // The call is qualified because this member's name hides the free function.
  return zorb3d::RunInBrowser(*state_, slot, *status_);
}

void WebBrowserPanel::AutoClick() {
  if (!browsers_) return;
  browsers_->AutoLocate(searchRoot_);
  RefreshBrowserList();
  RefreshBrowserButtons();
}

void WebBrowserPanel::RemoveClick() {
  if (!browsers_) return;
  if (browsers_->Shown().isEmpty()) {
    ShowHint(tr("Nothing to Remove from Web Browser List"), kNothingToRemoveHintTime);
    return;
  }
  // A current item is not always a selected one, so both must hold before anything is removed.
  if (const QListWidgetItem* item = JamFileList1->currentItem(); item && item->isSelected())
    browsers_->Remove(item->text());
  RefreshBrowserList();
  RefreshBrowserButtons();
}

bool WebBrowserPanel::JamFileList1DragAccept(const QStringList& paths) {
  // Only the first path is checked. The result is stored so that JamFileList1Drop knows whether
  // storing may happen.
  browserDropPending_ = !paths.isEmpty() && IsExecutableFile(paths.front());
  return browserDropPending_;
}

void WebBrowserPanel::JamFileList1Drop(const QStringList& paths) {
  if (!browsers_ || paths.isEmpty()) return;
  if (!IsExecutableFile(paths.front())) {
    browserDropPending_ = false;
    ShowHint(tr("File Ext Must be Executable(.exe)"), kRefusedHintTime);
    return;
  }
  const bool sceneLoaded = state_->runtime.ModelImported || state_->runtime.SceneOpen;
  for (const QString& path : paths) {
    // Only executables are listed; only the first file of a drop can be stored.
    if (browsers_->DropBrowser(path, browserDropPending_, sceneLoaded) == WebBrowserList::DropOutcome::Stored)
      RefreshBrowserButtons();
    browserDropPending_ = false;
  }
  ShowList();
}

void WebBrowserPanel::ShowHint(const QString& text, int milliseconds) {
  if (!status_) return;
  NoPauses noPauses;
  // When no pauses are bound, a local NoPauses stands in for the length of the call.
  ShowBriefly(*status_, pauses_ ? *pauses_ : static_cast<Pauses&>(noPauses), text, milliseconds);
}

bool WebBrowserPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != JamFileList1->viewport()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // A drag enter event is also a drag move event, so one cast serves both cases.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Drags without local files are left to the list's default handling.
      if (DroppedLocalPaths(drag->mimeData()).isEmpty()) return false;
      AcceptWithoutMove(drag, Qt::LinkAction);
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList paths = DroppedLocalPaths(drop->mimeData());
      if (paths.isEmpty()) return false;
      if (JamFileList1DragAccept(paths)) {
        AcceptWithoutMove(drop, Qt::LinkAction);
      } else {
        drop->ignore();
      }
      // The drag's source is told at once; the hint and the storing follow.
      QTimer::singleShot(0, this, [this, paths] { JamFileList1Drop(paths); });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace zorb3d
