// The main window imports a real model: the package, the page, the editor, the captions, the
// status lines and the drawn model in the viewer, then the edited page published through the File
// panel and drawn by Chromium. Runs under Xvfb for WebGL.
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include "ImportController.h"
#include "ModalAnswer.h"
#include "Screenshot.h"
#include "StagedInstallation.h"
#include "StatusBox.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "gwsMainFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsOptionsTabZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerFileDialog;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::TempDir;

namespace {

using Installation = zorb3d::testing::StagedInstallation;

// Share of the viewer's pixels that are clearly green (the model colour).
double GreenShare(const QImage& image) {
  // Counts only sampled pixels: the loops take every other column of every other row.
  qint64 green = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      // A pixel counts as clearly green when its green channel exceeds both red and blue by more
      // than 40.
      if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++green;
    }
  // Divided by the number of samples. A 100 by 80 image gives 50 × 40 = 2000 samples, so 20 green
  // ones make a share of 0.01, the bound the test uses.
  return double(green) / (double(image.width() / 2) * (image.height() / 2));
}

QImage CaptureViewer(TgwsMainForm& form) {
  QWidget* viewer = form.Workbench()->Viewer();
  const QPoint origin = viewer->mapToGlobal(QPoint(0, 0));
  // Grabs the screen area that the viewer covers instead of rendering the widget, so the picture
  // holds what the page actually drew.
  return form.screen()->grabWindow(0, origin.x(), origin.y(), viewer->width(), viewer->height()).toImage();
}

}  // namespace

TEST(ImportEndToEnd, AsciiStlThroughTheImportButtonIsDrawn) {
  Installation install;
  const QString model = install.root.path() + "models/Spider_ascii.stl";
  QDir().mkpath(install.root.path() + "models");
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/stl/Spider_ascii.stl", model));

  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(install.environment());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(300);

  AnswerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Import 3D Model");
    dialog->setDirectory(QFileInfo(model).absolutePath());
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");  // typed, as the folder may still load
    if (!name) {
      // The dialog is rejected before the test fails, so the click that opened it can return.
      dialog->reject();
      FAIL() << "no file name box in the import dialog";
    }
    name->setText(QFileInfo(model).fileName());
    // Queued, so the dialog is accepted from the event loop once this callback has returned.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  // The spy is set up before the click, so a page load that finishes during the import is not
  // missed.
  QSignalSpy loaded(form.Workbench()->Viewer(), &QWebEngineView::loadFinished);
  // The checks that follow run right after the click, so they rely on the import having finished
  // within it.
  form.MainTab()->SpeedButton1->click();

  const QString ws = install.workspace();
  EXPECT_TRUE(TempDir::read(ws + "o3d/assets/Spider_ascii.o3dtgz").startsWith("\x1f\x8b"));
  EXPECT_TRUE(TempDir::read(ws + "o3d/temp.html").contains("'assets/Spider_ascii.o3dtgz'"));
  EXPECT_TRUE(form.Workbench()->Editor()->text().contains("'assets/Spider_ascii.o3dtgz'"));
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release  [Spider_ascii.stl]");
  EXPECT_TRUE(form.Workbench()->PageControl()->isTabVisible(TgwsViewPanelFrame::kSourcePage));
  const QString log = form.MainTab()->Status()->toPlainText();
  EXPECT_TRUE(log.startsWith("Importing Data " + model)) << log.toStdString();
  EXPECT_TRUE(log.endsWith("Data Succesfully Converted")) << log.toStdString();
  // No temporary .dae is left beside the model after the conversion.
  EXPECT_FALSE(QFile::exists(install.root.path() + "models/Spider_ascii_temp.dae"));
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();

  // The page loads and the runtime draws the model in the model colour.
  for (int i = 0; i < 60 && loaded.isEmpty(); ++i) QTest::qWait(250);
  ASSERT_FALSE(loaded.isEmpty());
  double share = 0;
  // Then up to 40 captures, 10 seconds in all, until more than 1% of the samples are green.
  for (int i = 0; i < 40 && share < 0.01; ++i) {
    QTest::qWait(250);
    share = GreenShare(CaptureViewer(form));
  }
  // Saved whether or not the check passes, so a failing run can be looked at.
  CaptureViewer(form).save(QString(ZORB3D_BINARY_DIR) + "/import-end-to-end.png");
  EXPECT_GT(share, 0.01) << "the viewer shows no model; see import-end-to-end.png";

  // The page edited in the editor, published through the File panel and opened from disk by
  // Chromium: the model on the edited background.
  QStringList lines = form.Workbench()->Lines();
  for (QString& line : lines)
    line.replace("g_client.background = [0.96, 0.97, 0.98];", "g_client.background = [0.1, 0.2, 0.9];");
  // Without this check, the blue check could run on a page whose background was never replaced.
  ASSERT_TRUE(lines.join('\n').contains("[0.1, 0.2, 0.9]"));
  form.Workbench()->SetLines(lines);
  QDir().mkpath(install.root.path() + "web");
  // Answers the Publish dialog. As the next path shows, the page lands in a folder named after the
  // chosen file's base name.
  AnswerFileDialog(install.root.path() + "web/spider.o3d");
  form.MainTab()->SpeedButton3->click();
  const QString page = install.root.path() + "web/spider/spider.html";
  ASSERT_TRUE(QFile::exists(page));
  const web_testing::BrowserRun run = web_testing::runChromium(page, install.root.path() + "chromium");
  EXPECT_EQ(run.status, "ready") << run.message.toStdString() << run.errors.toStdString();
  EXPECT_TRUE(run.scriptErrors.isEmpty()) << run.scriptErrors.join('\n').toStdString();
  const web_testing::Screenshot shot = web_testing::readPng(run.screenshotPath);
  EXPECT_GT(shot.share(web_testing::isGreen), 0.01) << "the published page shows no model";
  // Most of the published page is expected to show the edited blue background, hence the larger
  // 30% bound.
  EXPECT_GT(shot.share(web_testing::isBlue), 0.3) << "the published page lacks the edited background";
}

TEST(ImportEndToEnd, HostileModelPathStartsNothing) {
  Installation install;
  const QString folder = install.root.path() + "models/";
  // The file name carries shell quoting, a $(...) substitution and backticks. Each of them would
  // create a file named HACKED if the path reached a shell as text.
  const QString model = folder + "a\"; touch HACKED; \" $(touch HACKED) `touch HACKED`.stl";
  QDir().mkpath(folder);
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/stl/triangle.stl", model));
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(install.environment());
  form.show();
  // Imported directly, with no dialog, and the conversion still has to succeed with this name.
  EXPECT_TRUE(form.Importer()->Import(model));
  EXPECT_TRUE(form.MainTab()->Status()->toPlainText().endsWith("Data Succesfully Converted"));
  // Any of these folders, the current one included, is where a started command could have left
  // HACKED.
  for (const QString& place : {folder, install.root.path(), install.workspace(), QDir::currentPath() + '/'})
    EXPECT_FALSE(QFile::exists(place + "HACKED")) << place.toStdString();
}
