// The texts of both programs are marked for translation: lupdate finds them under their contexts.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QXmlStreamReader>

#include "TempDir.h"

namespace {

// One expected catalogue entry: the translation context and the source text exactly as lupdate
// records them, placeholders such as %1 included.
struct MarkedText {
  const char* context;
  const char* source;
};

// A few texts of every marked source file.
constexpr MarkedText kMarkedTexts[] = {
    {"InfoTexts", "Minification"},
    {"InfoTexts", "More Information"},
    {"Platform", "ZORB 3D Memory Trimming Failed"},
    {"ConverterDescriptions", "Pretty Print"},
    {"ConverterDescriptions", "Format JSON File for Readability"},
    {"ColladaWriter", "Preparing Data for Conversion"},
    {"DocumentStream", "Cannot write %1: %2"},
    {"IndexList", "the index %1 is not a whole number"},
    {"IndexList", "texture coordinate"},
    {"MaterialLibrary", "Material File (.mtl) Found"},
    {"MaterialLibrary", "Diffuse Texture Size Larger than 2K. Reduce Texture Size"},
    {"MeshBuffers", "Normalizing Vertices and Centering Data Around Origin"},
    {"MeshBuffers", "the model holds no triangles"},
    {"ObjReport", "Object Name: %1"},
    {"ObjReport", "Indices Not Included in File"},
    {"TextureConversion", "Cannot read the texture %1: %2"},
    {"TranslateOBJ2DAE2", "Parsing Data..."},
    {"TranslateOBJ2DAE2", "a corner has no texture coordinate index"},
    {"TranslatePLY2DAE", "Buffering Indices"},
    {"TranslatePLY2DAE", "the element count is not a whole number"},
    {"TranslatePLY2DAE", "face"},
    {"TranslateSTL2DAE", "Facets %1"},
    {"TranslateSTL2DAE", "Only Single Objects Currently Supported %1"},
    {"ScriptErrors", "Script Error"},
    {"ScriptErrors", "Linked File %1"},
    {"StructureDeclarations", "%1 Declared at Line %2 Colom %3"},
    {"Pictures", "Interactive 3D scenes for the web"},
    {"zorb3d::StatusBox", "Copy"},
    {"zorb3d::StatusBox", "Select All"},
    {"zorb3d::SceneToolbar", "Base Scene List"},
    {"zorb3d::SceneToolbar", "Set Normal Screen"},
    {"ViewerWindowCommands", "Save Snap Shot Frame"},
    {"ViewerWindowCommands", "Unable to Save Snap Shot"},
    {"zorb3d::TgwsViewPanelFrame", "Source"},
    {"zorb3d::ScenePage", "Set Base Scene"},
    {"zorb3d::ScenePage", "Unknown Error"},
    {"JavaScriptLibraryList", "Could Not Load AutoCompletion List"},
    {"SceneRun", "Nothing to Update"},
    {"ScriptStyles", "JavaScript"},
    {"SourceMenus", "Go To Declaration"},
    {"SourceMenus", "Bookmark %1"},
    {"zorb3d::SourcePage", "Nothing Selected. Select Text to Surround with Comment First"},
    {"zorb3d::SourceToolbar", "Run Options"},
    {"zorb3d::EditorFindDialog", "Finished searching the document. The search item was not found."},
    {"zorb3d::EditorReplaceDialog", "Text not found"},
    {"zorb3d::TdfDocumentsForm", "Documents"},
    {"zorb3d::TdfDocumentsForm", "Credits"},
    {"zorb3d::TgwsMainTabFrame", "Import Model"},
    {"zorb3d::TgwsMainTabFrame", "Check For Updates"},
    {"zorb3d::TssfSplashScreenForm", "Start"},
    {"main", "zorb 3D is Already Running"},
    {"Workspace", "jsmin.exe Not Found"},
    {"SettingsFile", "Could Not Load General Settings File"},
    {"TextFiles", "Cannot read %1: %2"},
    {"ModelText", "%1, line %2: %3"},
    {"CommandRunner", " terminated abnormally"},
    {"ModelFormats", "Only ASCII Type STL Files Currently Supported"},
    {"PackageCheck", "Not a Scene Package: %1"},
    {"PackageCheck", "accessor %1 is beyond its buffer"},
    {"PackageCheck", "mesh"},
    {"PackageCheck", "The package %1 does not exist"},
    {"ConverterOptions", "ZORB 3D Green"},
    {"ConverterOptions", "Keep Filters"},
    {"ConverterOptions", "Up Axis:No Change"},
    {"ImportPipeline", "Importing Data "},
    {"ImportPipeline", "Data Succesfully Converted"},
    {"ImportPipeline", "Please wait until the import has finished"},
    {"SceneFiles", "Failed To Create Package Directory"},
    {"SceneFiles", "Folder Holds: %1, Shader Files: %2, Script Files: %3"},
    {"SceneFiles", "Save Scene Failed. Source File Does Not Exists"},
    {"SceneFiles", "Save Scene Changes?"},
    {"BaseSceneRewrites", "Adding Load Path Failed"},
    {"BaseSceneList", "Added Reference for LargeGeometry"},
    {"BaseSceneList", "Exception Class = %1 Exception message = %2"},
    {"zorb3d::TgwsSetBaseSceneForm", "Remove Selected Scene from List"},
    {"zorb3d::TgwsSetBaseSceneForm", "Loaded"},
    {"zorb3d::TgwsOptionsTabFrame", "Direct Export of o3dtgz File to same Path of Imported 3D Model"},
    {"zorb3d::ImportController", "Import 3D Model"},
    {"zorb3d::TgwsMainForm", "Confirm Close"},
    {"zorb3d::TgwsMainForm", "Loading User Settings"},
    {"BrowserLaunch", "Loading Scene into %1 Failed"},
    {"zorb3d::WebBrowserPanel", "Nothing to Remove from Web Browser List"},
    {"zorb3d::WebBrowserPanel", "File Ext Must be Executable(.exe)"},
    {"zorb3d::WebBrowserPanel", "Click to Run Scene in "},
    {"zorb3d::WebBrowserPanel", "Auto Locate Web Browsers on this PC"},
    {"zorb3d::FolderTabs", "Assets"},
    {"zorb3d::FolderTabs", "o3djs"},
    {"zorb3d::FolderTabHeader", "Click for Info"},
    {"zorb3d::FolderTree", "Delete"},
    {"zorb3d::EditorFileDrop", "Cannot Resolve File Path. If this is Zipped Content Please First Unzip"},
    {"UpdatePaths", "Could Not find MyDocuments Folder Location"},
    {"UpdatePaths", "Could Not find the User Data Folder Location"},
    {"VersionFile", "Update Failed"},
    {"VersionFile", "Update Failed: Installer File Name Not Valid: %1 (Expected %2)"},
    {"VersionFile", "Update Failed: %1 Is Larger than the %2 Allowed"},
    {"VersionFile", "Applications Package Update Release %1 (ALPHA)"},
    {"DownloadProgress", "Progress %1 kb of %2 kb"},
    {"DownloadProgress", "%1 KB"},
    {"WebCopy", "Redirect to %1 Refused"},
    {"WebCopy", "%1 Is Announced at %2 Bytes, Larger than the %3 Allowed"},
    {"WebCopy", "%1 Is Longer than the %2 Bytes Announced"},
    {"WebCopy", "%1 Ended after %2 of the %3 Bytes Announced"},
    {"Installer", "The Installer Could Not Be Started"},
    {"zorb3d::TucBrevloForm", "norvane Update"},
    {"zorb3d::TucBrevloForm", "Please Close ZORB 3D Before Updating"},
    {"zorb3d::TucBrevloForm", "Update Failed: %1"},
    {"zorb3d::TucBrevloForm", "Download Completed. Starting Installer. Please Stand By..."},
};

// Every (context, source text) pair of a .ts file, as "context|source".
QSet<QString> Messages(const QByteArray& ts) {
  // Walks the .ts XML. A name element sets the current context, and each following source element
  // is recorded under it as context|source, relying on a context's name coming before its
  // messages.
  QSet<QString> messages;
  QXmlStreamReader xml(ts);
  QString context;
  while (!xml.atEnd()) {
    // Only start elements matter; text, end tags and other tokens are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // readElementText reads up to the element's end, so the loop continues after the whole name or
    // source element.
    if (xml.name() == u"name")
      context = xml.readElementText();
    else if (xml.name() == u"source")
      messages.insert(context + u'|' + xml.readElementText());
  }
  return messages;
}

}  // namespace

TEST(TranslatableTexts, LupdateFindsTheMarkedTextsUnderTheirContexts) {
  // A fresh temporary folder holds the generated catalogue, so each run starts from an empty file.
  const zorb3d::testing::TempDir dir;
  const QString ts = dir.file(QStringLiteral("publisher.ts"));
  QProcess lupdate;
  // Output and errors go into one channel, so everything lupdate printed can be shown when a check
  // fails.
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  // Both source folders are scanned in one run into one catalogue. -locations none leaves file
  // positions out, and -silent cuts the progress output, so the catalogue holds contexts and
  // sources.
  lupdate.start(QStringLiteral(ZORB3D_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                 QStringLiteral("none"), QStringLiteral(ZORB3D_PUBLISHER_SOURCE_DIR),
                                                 QStringLiteral(ZORB3D_UPDATER_SOURCE_DIR), QStringLiteral("-ts"), ts});
  // Waits up to 120000 ms, two minutes, for lupdate to finish; a run that is still going fails the
  // test here.
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  const QString said = QString::fromLocal8Bit(lupdate.readAll());
  // A crash and a non-zero exit are both failures, each reported with lupdate's own output.
  ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit) << said.toStdString();
  ASSERT_EQ(lupdate.exitCode(), 0) << said.toStdString();

  // The generated catalogue is read back as a set of context|source strings, so each lookup below
  // is exact.
  const QSet<QString> messages = Messages(zorb3d::testing::TempDir::read(ts));
  // Every listed pair must appear exactly as given, context and text alike; a failure prints the
  // context and text that are missing.
  for (const MarkedText& text : kMarkedTexts)
    EXPECT_TRUE(messages.contains(QString::fromUtf8(text.context) + u'|' + QString::fromUtf8(text.source)))
        << text.context << ": " << text.source;
  // A context lupdate could not resolve shows up as the helper struct's own name.
  for (const QString& message : messages) EXPECT_FALSE(message.startsWith(u"Texts|")) << message.toStdString();
}
