/*
 * Builds a fixed-size tool window that stays above the main window. It has a banner over three
 * tabs: a read-only plain-text read-me, a dependencies page whose links open in the system
 * browser, and a credits page. The texts are marked with QT_TRANSLATE_NOOP under this class's
 * context, so tr() in the constructor finds their translations. ShowBeside centres the window on
 * the main window each time it is shown.
 */
#include "dfDocumentsFormZ3D.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Pictures.h"

namespace zorb3d {
namespace {

// The pages' texts, translated whole by the window's tr().
const char* const kReadMe =
    QT_TRANSLATE_NOOP("zorb3d::TdfDocumentsForm",
                      "ZORB 3D publishes interactive 3D scenes on the web.\n\n"
                      "1. Import a model with \"Import Model\" on the Main tab: COLLADA (.dae), ASCII STL, ASCII PLY, "
                      "OBJ with its MTL materials, or a ready .o3dtgz package.\n"
                      "2. The model is translated to COLLADA, packed by the converter into the workspace's o3d/assets "
                      "folder, and a scene page is built from the template. The viewer on the Scene page draws it.\n"
                      "3. Edit the page on the Source page, run it in your web browsers, minify its scripts.\n"
                      "4. Save the scene, export the package, or publish a folder with the page, its package, the "
                      "shaders and the o3djs scripts, ready for a web server.\n\n"
                      "Conversion options are on the Converter tab and are kept between runs in the workspace's "
                      "settings/zgsf file.\n\n"
                      "The workspace is the ZORB3D folder in your documents folder when it holds settings/acs, "
                      "otherwise the ZORB3D folder beside the program.");

// Rich text: it is shown through QTextBrowser::setHtml, so the tags and links render.
const char* const kDependencies = QT_TRANSLATE_NOOP(
    "zorb3d::TdfDocumentsForm",
    "<p><b>What ZORB 3D needs besides itself</b></p>"
    "<p><b>The package converter</b> <code>o3dConverter</code> turns COLLADA documents into .o3dtgz packages. "
    "It belongs in the folder <code>norvane/ZORB3D/converter/</code> of the installation's system folder "
    "(beside the program in a local installation). ZORB 3D ships it; if it is reported missing, "
    "reinstall ZORB 3D.</p>"
    "<p><b>The minifier</b> <code>jsmin</code>, in <code>norvane/ZORB3D/jsmin/</code>, is needed only to "
    "minify scripts.</p>"
    "<p><b>A web browser with WebGL</b> draws the scenes: the built-in viewer, and for testing "
    "Firefox, Chromium or another browser you add to the browser list. "
    "See <a href=\"https://get.webgl.org/\">get.webgl.org</a> to check your browser.</p>"
    "<p><b>OpenGL</b> (<code>libGL</code> or <code>libEGL</code>) through your graphics driver or Mesa.</p>"
    "<p>About WebGL: <a href=\"https://www.khronos.org/webgl/\">khronos.org/webgl</a></p>");

const char* const kCredits =
    QT_TRANSLATE_NOOP("zorb3d::TdfDocumentsForm",
                      "<p><b>ZORB 3D</b> is built with Qt, Qt WebEngine, QScintilla, assimp, libarchive, "
                      "libjpeg-turbo and nlohmann/json.</p>");

}  // namespace

// Tool window with only a close button, kept above the main window.
TdfDocumentsForm::TdfDocumentsForm(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow),
      pages_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("TdfDocumentsForm"));
  setWindowTitle(tr("Documents"));
  setFixedSize(kSize);

  auto* banner = new QLabel;
  banner->setObjectName(QStringLiteral("DocumentsBanner"));
  // The banner is as wide as the window, so it spans the top edge.
  banner->setPixmap(pictures::Banner(QSize(kSize.width(), 60)));

  // QPlainTextEdit shows the text literally, which is why the read-me is plain text with newlines
  // instead of HTML.
  auto* readMe = new QPlainTextEdit(tr(kReadMe));
  readMe->setReadOnly(true);
  auto* dependencies = new QTextBrowser;
  // Without this, clicking a link would try to load it inside the browser widget.
  dependencies->setOpenExternalLinks(true);
  dependencies->setHtml(tr(kDependencies));
  auto* credits = new QTextBrowser;
  credits->setHtml(tr(kCredits));
  pages_->addTab(readMe, tr("ReadMe"));
  pages_->addTab(dependencies, tr("Dependencies"));
  pages_->addTab(credits, tr("Credits"));

  auto* layout = new QVBoxLayout(this);
  // Zero margins and spacing let the banner and the tabs meet the window edges and each other.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(banner);
  // Stretch 1 gives the tabs all the height left under the banner.
  layout->addWidget(pages_, 1);
}

void TdfDocumentsForm::ShowBeside() {
  // This aligns the two centres. For example, with the main frame centred at (520, 367), a 412 by
  // 517 rect has rect().center() at (205, 258), so the window moves to (315, 109).
  move(mainWindow_->frameGeometry().center() - rect().center());
  show();
  raise();
}

}  // namespace zorb3d
