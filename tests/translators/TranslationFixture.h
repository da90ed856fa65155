#pragma once
// A translator run in a temporary folder, with the status calls recorded.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ConverterOptions.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"
#include "Translators.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zorb3d::testing {

// The options as at start-up: normalise on, reverse off, colour RGB(0,220,0).
inline ConverterOptions StartupOptions() {
  ConverterOptions options;
  ResetConverterOptions(options);
  options.ModelColorRed = kModelColours[0].rgb.red;
  options.ModelColorGreen = kModelColours[0].rgb.green;
  options.ModelColorBlue = kModelColours[0].rgb.blue;
  return options;
}

// The line of a document that follows the first line containing `marker`; empty when none.
inline std::string LineAfter(const std::string& document, const std::string& marker) {
  const std::size_t at = document.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t start = document.find("\r\n", at) + 2;
  return document.substr(start, document.find("\r\n", start) - start);
}

// The first line of a document containing `marker`.
inline std::string LineWith(const std::string& document, const std::string& marker) {
  const std::size_t at = document.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t start = document.rfind("\r\n", at) == std::string::npos ? 0 : document.rfind("\r\n", at) + 2;
  return document.substr(start, document.find("\r\n", at) - start);
}

class TranslatorTest : public ::testing::Test {
 protected:
  QString Model(const QString& name, const QByteArray& content) { return dir.write(name, content); }

  // Runs the translator on a model written into the folder; the document goes beside it.
  bool Translate(Translator translate, const QString& name, const QByteArray& content) {
    return translate(Model(name, content), Target(name), options, status);
  }
  QString Target(const QString& name) const { return TemporaryDocumentPath(dir.file(name)); }
  std::string Document(const QString& name) const { return TempDir::read(Target(name)).toStdString(); }

  std::string PositionsLine(const QString& name) const { return LineAfter(Document(name), "positions-array"); }
  std::string NormalsLine(const QString& name) const { return LineAfter(Document(name), "normals-array"); }
  std::string MapLine(const QString& name) const { return LineAfter(Document(name), "map-array"); }
  std::string IndexLine(const QString& name) const { return LineAfter(Document(name), "<p>"); }

  TempDir dir;
  RecordingStatusChannels status;
  ConverterOptions options = StartupOptions();
};

}  // namespace zorb3d::testing
