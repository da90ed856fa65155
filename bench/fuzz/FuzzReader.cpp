// libFuzzer target of one mesh reader (chosen at build time): the input is the model file. Every
// input must end in a document or a zorb3d::Error, never a crash or a sanitizer report.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "Errors.h"
#include "Translators.h"

namespace {

class SilentStatusChannels : public zorb3d::StatusChannels {
 public:
  void ReportStatus(const QString&, bool, bool, zorb3d::Rgb) override {}
  void SetStatusBar(const QString&) override {}
  void ShowSystemError(int) override {}
  void SetProgress(int, int, int) override {}
  zorb3d::ChoiceAnswer AskChoice(const zorb3d::ChoiceRequest&) override { return {}; }
  void ShowInfoText(int) override {}
  void ShowMessage(const QString&) override {}
  void ShowError(const QString&) override {}
  void ShowInformation(const QString&) override {}
};

#if defined(ZORB3D_FUZZ_STL)
constexpr auto kTranslate = zorb3d::TranslateStl;
constexpr const char* kExtension = "stl";
#elif defined(ZORB3D_FUZZ_PLY)
constexpr auto kTranslate = zorb3d::TranslatePly;
constexpr const char* kExtension = "ply";
#else
constexpr auto kTranslate = zorb3d::TranslateObj;
constexpr const char* kExtension = "obj";
#endif

const QString& WorkFolder() {
  static const QString folder = [] {
    const QString path = QDir::tempPath() + QStringLiteral("/zorb3d-fuzz-%1/").arg(getpid());
    QDir().mkpath(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString model = WorkFolder() + QStringLiteral("model.") + QLatin1String(kExtension);
  QFile file(model);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(reinterpret_cast<const char*>(data), qint64(size));
  file.close();
  zorb3d::ConverterOptions options;
  options.ModelColorGreen = 220;
  options.NormalizeData = size % 2 == 0;
  options.ReverseTriangles = size % 3 == 0;
  SilentStatusChannels status;
  try {
    kTranslate(model, zorb3d::TemporaryDocumentPath(model), options, status);
  } catch (const zorb3d::Error&) {
  }
  return 0;
}
