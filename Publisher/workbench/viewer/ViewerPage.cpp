/*
 * Injects an error listener into every frame when the document is created; the listener writes
 * each uncaught error to the console as JSON after a fixed prefix. javaScriptConsoleMessage picks
 * out those lines, decodes them and emits ScriptErrorRaised; other console lines reach the default
 * handler only when not silent. Navigations other than typed ones are announced before they are
 * accepted.
 */
#include "ViewerPage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace zorb3d {
namespace {

// The prefix must match the literal written inside kErrorListener, or errors arrive as plain
// console messages.
const QString kErrorPrefix = QStringLiteral("zorb3d-script-error:");

// Runs before the page's own scripts, so the page cannot take the logger away from it. An error
// that the page handles itself (its onerror returning true) is not reported; that is known only
// once every listener has run.
const char* const kErrorListener = R"JS(
(function () {
  var log = console.log.bind(console);
  var later = window.setTimeout.bind(window);
  window.addEventListener('error', function (event) {
    if (!(event instanceof ErrorEvent)) return;
    var error = event.error;
    var report = {
      line: String(event.lineno),
      column: String(event.colno),
      code: (error && error.name) ? String(error.name) : '',
      message: String(event.message),
      url: event.filename || String(location.href)
    };
    later(function () {
      if (!event.defaultPrevented) log('zorb3d-script-error:' + JSON.stringify(report));
    }, 0);
  });
})();
)JS";

}  // namespace

ViewerPage::ViewerPage(QObject* parent) : QWebEnginePage(parent) {
  QWebEngineScript listener;
  listener.setName(QStringLiteral("zorb3d-script-errors"));
  listener.setSourceCode(QString::fromLatin1(kErrorListener));
  // Document creation comes before the page's own scripts, so the listener is registered first.
  listener.setInjectionPoint(QWebEngineScript::DocumentCreation);
  listener.setWorldId(QWebEngineScript::MainWorld);
  listener.setRunsOnSubFrames(true);
  scripts().insert(listener);
}

bool ViewerPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Typed navigations come from setUrl, which ScenePage records itself. Every navigation is
  // accepted.
  if (type != NavigationTypeTyped) emit NavigationRequested(url, isMainFrame);
  return true;
}

void ViewerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                          const QString& sourceId) {
  if (message.startsWith(kErrorPrefix)) {
    // Malformed JSON gives an empty object, so every field is emitted as an empty string.
    const QJsonObject error = QJsonDocument::fromJson(message.mid(kErrorPrefix.size()).toUtf8()).object();
    emit ScriptErrorRaised(
        error.value(QStringLiteral("line")).toString(), error.value(QStringLiteral("column")).toString(),
        error.value(QStringLiteral("code")).toString(), error.value(QStringLiteral("message")).toString(),
        error.value(QStringLiteral("url")).toString());
    return;
  }
  if (!silent_) QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
}

}  // namespace zorb3d
