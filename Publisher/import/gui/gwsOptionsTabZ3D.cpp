/*
 * Builds the Converter tab by hand: a ribbon panel of check boxes, an up-axis list, a colour list
 * and two buttons, beside a dark panel that shows the description of the control under the mouse.
 * The tab reads and writes one ConverterOptions shared with its owner. ShowConverterOptions copies
 * the values into the controls, and BuildConverterSwitches copies the controls back and returns
 * the switch text. FillConverterTab has to run first so the lists have items to select. Each
 * watched control carries a description index as a property that the event filter reads; focus
 * leaving the panel rebuilds the switch text.
 */
#include "gwsOptionsTabZ3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "ConverterDescriptions.h"
#include "ConverterOptions.h"
#include "RibbonPanel.h"

namespace zorb3d {
namespace {

constexpr int kPanelHeight = 102;

// A check box named after its English caption ("Pretty Print" -> "PrettyPrintCheckBox").
QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, const QString& text, QPoint at) {
  // The object name is made from the Latin-1 caption, not the translated text, so it is the same
  // in every language.
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(caption).remove(u' ') + QStringLiteral("CheckBox"));
  box->setGeometry(QRect(at, QSize(146, 20)));
  return box;
}

QIcon Swatch(Rgb rgb) {
  // A 14-pixel swatch with a grey outline; the rectangle starts half a pixel in, so the one-pixel
  // pen falls on pixel centres.
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(QColor(rgb.red, rgb.green, rgb.blue));
  p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
  return QIcon(pixmap);
}

// The description panel's picture: a small "i" in a ring.
QPixmap DescriptionPicture() {
  QPixmap pixmap(30, 30);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(17, 255, 17), 2));
  p.drawEllipse(QRectF(2, 2, 26, 26));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(17);
  font.setBold(true);
  p.setFont(font);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("i"));
  return pixmap;
}

}  // namespace

TgwsOptionsTabFrame::TgwsOptionsTabFrame(ConverterOptions& options, QWidget* parent)
    : QWidget(parent), options_(options) {
  setObjectName(QStringLiteral("TgwsOptionsTabFrame"));
  UseTabPageLook(this, false);

  directives_ = MakeRibbonPanel(this, QStringLiteral("ConverterDirectivesPanel"), tr("Converter Directives"),
                                QRect(2, 0, 694, kPanelHeight));
  // Switches fill columns of three: box i sits in column i/3 and row i%3, e.g. i = 4 gives x = 12
  // + 150 = 162 and y = 8 + 24 = 32.
  for (std::size_t i = 0; i < kConverterSwitches.size(); ++i) {
    const ConverterSwitch& converterSwitch = kConverterSwitches[i];
    switchBoxes_[i] = MakeCheckBox(directives_, converterSwitch.caption, ConverterOptionText(converterSwitch.caption),
                                   {12 + int(i / 3) * 150, 8 + int(i % 3) * 24});
    // Each switch takes its description index from its own table entry.
    WatchForDescription(switchBoxes_[i], converterSwitch.description);
  }
  noBaseScene_ = MakeCheckBox(directives_, "No Base Scene", tr("No Base Scene"), {312, 8});
  autoExport_ = MakeCheckBox(directives_, "Auto Export o3dtgz", tr("Auto Export o3dtgz"), {312, 32});
  // The name made from the caption would be AutoExporto3dtgzCheckBox; this replaces it.
  autoExport_->setObjectName(QStringLiteral("AutoExportCheckBox"));
  autoExport_->setToolTip(tr("Direct Export of o3dtgz File to same Path of Imported 3D Model"));
  reverseTriangles_ = MakeCheckBox(directives_, "Reverse Triangles", tr("Reverse Triangles"), {312, 56});
  normalizeData_ = MakeCheckBox(directives_, "Normalize Data", tr("Normalize Data"), {470, 8});
  WatchForDescription(noBaseScene_, 7);
  WatchForDescription(autoExport_, 8);
  WatchForDescription(reverseTriangles_, 9);
  WatchForDescription(normalizeData_, 10);

  // The up-axis list sits in a small panel of its own, and both carry the same index, so the
  // panel's margin shows the same description.
  upAxisPanel_ = new QWidget(directives_);
  upAxisPanel_->setObjectName(QStringLiteral("UpAxisPanel"));
  upAxisPanel_->setGeometry(466, 29, 144, 24);
  upAxis_ = new QComboBox(upAxisPanel_);
  upAxis_->setObjectName(QStringLiteral("UpAxisComboBox"));
  upAxis_->setGeometry(2, 1, 140, 22);
  WatchForDescription(upAxisPanel_, 11);
  WatchForDescription(upAxis_, 11);

  colours_ = new QComboBox(directives_);
  colours_->setObjectName(QStringLiteral("ColourComboBox"));
  colours_->setGeometry(468, 56, 140, 22);
  WatchForDescription(colours_, 12);
  // activated is emitted only for a user's choice, so index changes made in code do not overwrite
  // the colour values.
  connect(colours_, &QComboBox::activated, this, &TgwsOptionsTabFrame::ColourChosen);

  setPaths_ = new QPushButton(tr("Set Paths"), directives_);
  setPaths_->setObjectName(QStringLiteral("SetPathsButton"));
  setPaths_->setGeometry(618, 8, 68, 22);
  // Created and described but hidden, so it never shows.
  setPaths_->setVisible(false);
  WatchForDescription(setPaths_, 13);
  default_ = new QPushButton(tr("Default"), directives_);
  default_->setObjectName(QStringLiteral("DefaultButton"));
  default_->setGeometry(618, 56, 68, 22);
  WatchForDescription(default_, 14);
  connect(default_, &QPushButton::clicked, this, &TgwsOptionsTabFrame::ResetConverterOptions);

  descriptionPanel_ = new QWidget(this);
  descriptionPanel_->setObjectName(QStringLiteral("DescriptionPanel"));
  descriptionPanel_->setGeometry(700, 0, 322, kPanelHeight);
  // A plain QWidget paints a style sheet background only with this attribute set.
  descriptionPanel_->setAttribute(Qt::WA_StyledBackground);
  descriptionPanel_->setStyleSheet(QStringLiteral(
      "#DescriptionPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #000000, stop:1 #3a3a3a);"
      " border-radius: 4px; }"));
  auto* picture = new QLabel(descriptionPanel_);
  picture->setPixmap(DescriptionPicture());
  picture->setGeometry(5, 15, 30, 30);
  description_ = new QLabel(descriptionPanel_);
  description_->setObjectName(QStringLiteral("DescriptionText"));
  description_->setTextFormat(Qt::RichText);
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  description_->setGeometry(44, 12, 270, kPanelHeight - 20);
  description_->setStyleSheet(QStringLiteral("background: transparent;"));
  // The ribbon panel and the description panel share index 0, shown when the mouse is over their
  // own background.
  WatchForDescription(directives_, 0);
  WatchForDescription(descriptionPanel_, 0);

  // focusChanged is application-wide; FocusChanged filters it down to this tab's panel.
  connect(qApp, &QApplication::focusChanged, this, &TgwsOptionsTabFrame::FocusChanged);
}

void TgwsOptionsTabFrame::WatchForDescription(QWidget* control, int index) {
  // eventFilter reads this property back, and mouse tracking delivers MouseMove events without a
  // button held.
  control->setProperty("descriptionIndex", index);
  control->installEventFilter(this);
  control->setMouseTracking(true);
}

bool TgwsOptionsTabFrame::eventFilter(QObject* watched, QEvent* event) {
  const QVariant index = watched->property("descriptionIndex");
  // Objects without a description index pass straight through.
  if (!index.isValid()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::Enter) {
    ShowDescription(index.toInt());
  } else if (event->type() == QEvent::MouseMove) {
    // Moves over a control also reach its panel; only the panel's own background counts there.
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) ShowDescription(index.toInt());
  }
  return QWidget::eventFilter(watched, event);
}

void TgwsOptionsTabFrame::ShowDescription(int index) {
  // Out-of-range indexes and the description already shown are ignored, so repeated Enter and
  // MouseMove events do not repaint. descriptionShown_ has 15 slots, so kConverterDescriptionCount
  // must not exceed 15.
  if (index < 0 || index >= kConverterDescriptionCount || descriptionShown_[std::size_t(index)]) return;
  descriptionShown_.fill(false);
  descriptionShown_[std::size_t(index)] = true;
  description_->setText(ConverterDescription(index));
  // repaint draws at once, and descriptionPaints_ counts only real changes of the text.
  descriptionPanel_->repaint();
  ++descriptionPaints_;
}

QString TgwsOptionsTabFrame::BuildConverterSwitches() {
  ConverterOptions& o = options_;
  // Every flag is cleared before it is read back from its control.
  for (bool* flag : SwitchFlags(o)) *flag = false;
  o.NoBaseScene = o.AutoExportPackage = o.ReverseTriangles = o.NormalizeData = false;
  o.UpAxisSet = o.PathOption1Set = o.PathOption2Set = false;
  const auto flags = SwitchFlags(o);
  // Flag i is paired with box i, the same pairing ShowConverterOptions uses.
  for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = switchBoxes_[i]->isChecked();
  o.NoBaseScene = noBaseScene_->isChecked();
  o.AutoExportPackage = autoExport_->isChecked();
  o.ReverseTriangles = reverseTriangles_->isChecked();
  o.NormalizeData = normalizeData_->isChecked();
  // currentIndex is -1 on an empty list and qMax makes that 0. Only a choice past the first item
  // counts as set: index 2 gives UpAxisSet true, index 0 gives false.
  o.UpAxisChoice = qMax(0, upAxis_->currentIndex());
  o.UpAxisSet = o.UpAxisChoice > 0;
  // Only the index is stored here; the RGB values come from ColourChosen.
  o.ModelColorIndex = qMax(0, colours_->currentIndex());
  return ConverterSwitchText(o);
}

void TgwsOptionsTabFrame::FillConverterTab() {
  // The blockers keep connected slots from hearing the lists being cleared and refilled.
  const QSignalBlocker blockAxis(upAxis_);
  const QSignalBlocker blockColours(colours_);
  upAxis_->clear();
  for (const UpAxisItem& item : kUpAxisItems) upAxis_->addItem(ConverterOptionText(item.caption));
  upAxis_->setCurrentIndex(0);
  colours_->clear();
  for (const ModelColour& colour : kModelColours)
    colours_->addItem(Swatch(colour.rgb), ConverterOptionText(colour.name));
  ShowConverterOptions();
}

void TgwsOptionsTabFrame::ShowConverterOptions() {
  // std::as_const picks the read-only SwitchFlags, so the values are read rather than pointers to
  // write.
  const auto flags = SwitchFlags(std::as_const(options_));
  for (std::size_t i = 0; i < flags.size(); ++i) switchBoxes_[i]->setChecked(flags[i]);
  noBaseScene_->setChecked(options_.NoBaseScene);
  autoExport_->setChecked(options_.AutoExportPackage);
  reverseTriangles_->setChecked(options_.ReverseTriangles);
  normalizeData_->setChecked(options_.NormalizeData);
  const QSignalBlocker blockAxis(upAxis_);
  const QSignalBlocker blockColours(colours_);
  // qBound keeps a stored index inside the list: UpAxisChoice 7 with 3 items shows item 2.
  upAxis_->setCurrentIndex(qBound(0, options_.UpAxisChoice, upAxis_->count() - 1));
  colours_->setCurrentIndex(qBound(0, options_.ModelColorIndex, colours_->count() - 1));
}

void TgwsOptionsTabFrame::ResetConverterOptions() {
  // Qualified so the namespace function that resets the values runs, not this member again.
  zorb3d::ResetConverterOptions(options_);
  const int upAxisChoice = options_.UpAxisChoice;
  const int colourIndex = options_.ModelColorIndex;
  options_.UpAxisChoice = 0;
  options_.ModelColorIndex = 0;
  ShowConverterOptions();  // the lists show the first items; the values wait for the next build
  options_.UpAxisChoice = upAxisChoice;
  options_.ModelColorIndex = colourIndex;
}

void TgwsOptionsTabFrame::ColourChosen(int index) {
  // An index outside the colour table, such as -1, changes nothing.
  if (index < 0 || index >= int(kModelColours.size())) return;
  const Rgb rgb = kModelColours[std::size_t(index)].rgb;
  options_.ModelColorRed = rgb.red;
  options_.ModelColorGreen = rgb.green;
  options_.ModelColorBlue = rgb.blue;
}

void TgwsOptionsTabFrame::FocusChanged(QWidget* old, QWidget* now) {
  // isAncestorOf is true for widgets anywhere inside the ribbon panel. The switch text is rebuilt
  // only when focus moves from inside the panel to outside it, not on moves within it.
  const bool wasInside = old && directives_->isAncestorOf(old);
  const bool isInside = now && directives_->isAncestorOf(now);
  if (wasInside && !isInside) {
    ShowDescription(0);
    options_.ConverterSwitches = BuildConverterSwitches();
  }
}

}  // namespace zorb3d
