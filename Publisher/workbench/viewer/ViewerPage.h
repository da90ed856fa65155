#pragma once
// The viewer's page: reports navigations before they happen and forwards the page's script
// errors (caught by an injected error listener) to C++.
#include <QWebEnginePage>

namespace zorb3d {

class ViewerPage : public QWebEnginePage {
  Q_OBJECT
 public:
  explicit ViewerPage(QObject* parent = nullptr);

  // Silent: the page's console messages are not logged (the opposite of "Debugger On").
  void SetSilent(bool silent) { silent_ = silent; }
  bool Silent() const { return silent_; }

 signals:
  // A navigation that the program did not start itself (links, forms, redirects, reloads).
  void NavigationRequested(const QUrl& url, bool isMainFrame);
  void ScriptErrorRaised(const QString& line, const QString& column, const QString& code, const QString& message,
                         const QString& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                const QString& sourceId) override;

 private:
  bool silent_ = false;
};

}  // namespace zorb3d
