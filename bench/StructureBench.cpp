// The structure parser over a long page, side by side with a plain search over the same text:
// memchr and std::find, line by line as the parser goes and over the text in one piece.
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <cstring>

#include "StructureDeclarations.h"
#include "StructureParser.h"

namespace {

constexpr int kPageLines = 10000;

// The default template with copies of its script block before "</head>" until the page has
// kPageLines lines; the last copy is cut short with blank lines if it does not fit.
QStringList LongPage() {
  QFile file(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read the default template");
  QString text = QString::fromUtf8(file.readAll());
  text.remove(u'\r');
  const QStringList lines = text.split(u'\n');

  qsizetype scriptStart = -1, scriptEnd = -1, headEnd = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i] == u"<script type=\"text/javascript\">") scriptStart = i;
    if (scriptStart >= 0 && scriptEnd < 0 && lines[i] == u"</script>") scriptEnd = i;
    if (lines[i] == u"</head>") headEnd = i;
  }
  if (scriptStart < 0 || scriptEnd < 0 || headEnd < 0) qFatal("The template has no script block");
  const QStringList script = lines.mid(scriptStart, scriptEnd - scriptStart + 1);

  QStringList page = lines.mid(0, headEnd);
  const QStringList tail = lines.mid(headEnd);
  while (page.size() + script.size() + tail.size() <= kPageLines) page << script;
  while (page.size() + tail.size() < kPageLines) page << QString();
  page << tail;
  return page;
}

const QStringList& Page() {
  static const QStringList page = LongPage();
  return page;
}

qsizetype PageBytes() {
  qsizetype characters = 0;
  for (const QString& line : Page()) characters += line.size();
  return characters * qsizetype(sizeof(char16_t));
}

void SetCounters(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * PageBytes());
  state.counters["lines"] = double(Page().size());
  state.counters["text_bytes"] = double(PageBytes());
}

void BM_ParseStructure(benchmark::State& state) {
  const QStringList& page = Page();
  qsizetype found = 0;
  for (auto _ : state) {
    const zorb3d::StructureDeclarationList declarations = zorb3d::ParseStructure(page);
    found = declarations.size();
    benchmark::DoNotOptimize(declarations.constData());
  }
  SetCounters(state);
  state.counters["declarations"] = double(found);
}
BENCHMARK(BM_ParseStructure)->Unit(benchmark::kMicrosecond);

// A whole update request with unchanged declarations: parse and compare, no rebuild.
void BM_RequestUnchanged(benchmark::State& state) {
  int rebuilds = 0;
  zorb3d::StructureUpdater updater([] { return Page(); }, [&](const zorb3d::StructureDeclarationList&) { ++rebuilds; });
  bool dirty = true;
  updater.RequestStructureUpdate(dirty);
  for (auto _ : state) {
    dirty = true;
    benchmark::DoNotOptimize(updater.RequestStructureUpdate(dirty));
  }
  if (rebuilds != 1) state.SkipWithError("an unchanged page rebuilt the tree");
  SetCounters(state);
}
BENCHMARK(BM_RequestUnchanged)->Unit(benchmark::kMicrosecond);

// Searching every line for a character that is not there.
void BM_MemchrLines(benchmark::State& state) {
  const QStringList& page = Page();
  for (auto _ : state) {
    for (const QString& line : page) {
      const QChar* data = line.constData();
      benchmark::DoNotOptimize(data);
      benchmark::DoNotOptimize(std::memchr(data, 0x01, std::size_t(line.size()) * sizeof(char16_t)));
    }
  }
  SetCounters(state);
}
BENCHMARK(BM_MemchrLines)->Unit(benchmark::kMicrosecond);

void BM_FindLines(benchmark::State& state) {
  const QStringList& page = Page();
  for (auto _ : state) {
    for (const QString& line : page) {
      const char16_t* begin = QStringView(line).utf16();
      benchmark::DoNotOptimize(begin);
      benchmark::DoNotOptimize(std::find(begin, begin + line.size(), u'\x01'));
    }
  }
  SetCounters(state);
}
BENCHMARK(BM_FindLines)->Unit(benchmark::kMicrosecond);

// The same text as one block.
void BM_MemchrText(benchmark::State& state) {
  const QString text = Page().join(QString());
  for (auto _ : state) {
    const QChar* data = text.constData();
    benchmark::DoNotOptimize(data);  // searched anew each time
    benchmark::DoNotOptimize(std::memchr(data, 0x01, std::size_t(text.size()) * sizeof(char16_t)));
  }
  SetCounters(state);
}
BENCHMARK(BM_MemchrText)->Unit(benchmark::kMicrosecond);

}  // namespace
