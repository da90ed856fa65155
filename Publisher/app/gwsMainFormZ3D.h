#pragma once
// The main window: composes the tab area, the workbench and the status bar, and runs the
// creation, show and close steps of the publisher.
#include <QWidget>
#include <memory>

#include "PublisherState.h"
#include "Session.h"

class QLabel;
class QTabWidget;
class QToolButton;

namespace zorb3d {

class BaseSceneController;
class GuiStatusChannels;
class ImportController;
class InfoCommands;
class LanguageMenu;
class SceneFilesController;
class TdfDocumentsForm;
class TgwsOptionsTabFrame;
class TgwsMainTabFrame;
class TgwsViewPanelFrame;
class TssfSplashScreenForm;

// Where the main window finds the outside world; tests replace these.
using MainFormEnvironment = SessionEnvironment;

class TgwsMainForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{1040, 734};
  static constexpr int kTabAreaExpanded = 141;
  static constexpr int kTabAreaCollapsed = 20;
  static constexpr int kStatusBarHeight = 22;

  explicit TgwsMainForm(TssfSplashScreenForm* splash = nullptr);
  ~TgwsMainForm() override;

  // Runs the creation steps; an error ends them and is shown in an error box.
  void RunCreationSteps(const MainFormEnvironment& environment);
  // Places the regions for the current client size.
  void LayoutMainWindow();

  PublisherState& State() { return state_; }
  GuiStatusChannels& Status() { return *status_; }
  TgwsMainTabFrame* MainTab() const { return mainTab_; }
  TgwsViewPanelFrame* Workbench() const { return workbench_; }
  TgwsOptionsTabFrame* ConverterTab() const { return converterTab_; }
  ImportController* Importer() const { return importer_; }
  SceneFilesController* SceneFiles() const { return sceneFiles_; }
  BaseSceneController* BaseScenes() const { return baseScenes_; }
  TdfDocumentsForm* Documents() const { return documents_; }
  InfoCommands* Info() const { return info_; }
  QWidget* TabArea() const { return tabArea_; }
  QWidget* WorkbenchPanel() const { return workbenchPanel_; }

  // The close sequence's questions; true when the window may close.
  bool CloseRequest();
  void ToggleRibbon();
  void SetLanguage(int index);
  // A language item of the language menu: asks first when a scene is shown.
  void ChooseLanguage(int index);
  LanguageMenu* Languages() const { return languageMenu_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void ConnectButtons();
  void RunShowSteps();
  void ShowSplashStatus(const QString& text, int progress);
  void ShowVersion();

  PublisherState state_;
  TssfSplashScreenForm* splash_;
  QWidget* tabArea_;
  QToolButton* toggleButton_;
  QTabWidget* tabPages_;
  QWidget* languagePanel_;
  QToolButton* languageButton_;
  LanguageMenu* languageMenu_;
  TgwsMainTabFrame* mainTab_;
  TgwsOptionsTabFrame* converterTab_;
  QWidget* workbenchPanel_;
  TgwsViewPanelFrame* workbench_;
  QWidget* statusBar_;
  QLabel* statusLabel_;
  QLabel* statusPicture_;
  TdfDocumentsForm* documents_;
  ImportController* importer_;
  SceneFilesController* sceneFiles_;
  InfoCommands* info_;
  BaseSceneController* baseScenes_;
  std::unique_ptr<GuiStatusChannels> status_;
  std::unique_ptr<Session> session_;
  bool shown_ = false;
  bool closing_ = false;
};

}  // namespace zorb3d
