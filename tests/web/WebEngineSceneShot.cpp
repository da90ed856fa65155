// Opens a scene page in a QWebEngineView, waits until the scene runtime reports "ready" or "error"
// (at most 30 s), saves a capture of the view and prints "<status>\t<message>".
// usage: webengine_scene_shot <page file> <png path>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 3) return 2;
  QWebEngineView view;
  view.resize(640, 480);
  view.show();
  view.load(QUrl::fromLocalFile(arguments[1]));

  QElapsedTimer clock;
  clock.start();
  QString status, message;
  QTimer poll;
  // The view's frames arrive a little after the page drew them: capture until two captures in a
  // row agree (at most 5 s).
  QImage previous;
  QTimer settle;
  int captures = 0;
  QObject::connect(&settle, &QTimer::timeout, &app, [&] {
    const QImage capture = view.grab().toImage();
    if (capture != previous && ++captures < 20) {
      previous = capture;
      return;
    }
    settle.stop();
    const bool saved = capture.save(arguments[2], "PNG");
    QTextStream(stdout) << status << '\t' << message << Qt::endl;
    app.exit(saved ? 0 : 1);
  });
  auto finish = [&] {
    poll.stop();
    settle.start(250);
  };
  QObject::connect(&poll, &QTimer::timeout, &app, [&] {
    if (clock.elapsed() > 30000) return finish();
    view.page()->runJavaScript(QStringLiteral("[document.documentElement.getAttribute('data-o3d-status') || '',"
                                              " document.documentElement.getAttribute('data-o3d-message') || '']"),
                               [&](const QVariant& result) {
                                 const QVariantList values = result.toList();
                                 if (values.size() != 2 || !poll.isActive()) return;
                                 status = values[0].toString();
                                 message = values[1].toString();
                                 if (status == u"ready" || status == u"error") finish();
                               });
  });
  poll.start(100);
  return app.exec();
}
