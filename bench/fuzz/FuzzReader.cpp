// libFuzzer target of one reader (chosen at build time): the input is the STL, PLY or OBJ model,
// or for the MTL target the material library of a fixed OBJ model. Every input must end in a
// document, a declined translation or a zorb3d::Error, never a crash or a sanitizer report.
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

constexpr bool kFuzzLibrary =
#if defined(ZORB3D_FUZZ_MTL)
    true;
#else
    false;
#endif

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
}

// A 2 x 2 24-bit bitmap, so that libraries naming tex.bmp convert a texture.
QByteArray SmallBitmap() {
  QByteArray bmp("BM");
  const quint32 header[] = {70, 0, 54, 40, 2, 2};
  for (quint32 value : header) bmp.append(reinterpret_cast<const char*>(&value), 4);
  bmp.append("\x01\x00\x18\x00", 4);
  const quint32 rest[] = {0, 16, 2835, 2835, 0, 0};
  for (quint32 value : rest) bmp.append(reinterpret_cast<const char*>(&value), 4);
  for (int row = 0; row < 2; ++row) bmp.append("\x10\x20\x30\x40\x50\x60\x00\x00", 8);
  return bmp;
}

const QString& WorkFolder() {
  static const QString folder = [] {
    const QString path = QDir::tempPath() + QStringLiteral("/zorb3d-fuzz-%1/").arg(getpid());
    QDir().mkpath(path);
    WriteFile(path + QStringLiteral("tex.bmp"), SmallBitmap());
    if (kFuzzLibrary) {
      WriteFile(path + QStringLiteral("model.obj"),
                "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n");
    } else {
      WriteFile(path + QStringLiteral("lib.mtl"), "newmtl a\nkd 0.1 0.2 0.3\nmap_kd tex.bmp\n");
    }
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString model = WorkFolder() + QStringLiteral("model.") + QLatin1String(kExtension);
  const QString input = kFuzzLibrary ? WorkFolder() + QStringLiteral("lib.mtl") : model;
  WriteFile(input, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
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
