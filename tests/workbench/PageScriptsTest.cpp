// The inline scripts of a page as a browser finds them, and which minified texts may stand in them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "PageScripts.h"

using namespace zorb3d;

namespace {

// scripts lists the expected body of each inline script a browser runs, in page order, as bytes.
struct PageCase {
  const char* name;
  const char* page;
  std::vector<QByteArray> scripts;
};

// This lets gtest print a failing case by its name rather than by the raw struct.
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

// These cases define the rules. Scripts with src are skipped even with a body. An empty, module or
// JavaScript-language type runs, and other types do not. The first "</script" ends a script, even
// inside a string. Comments and plain-text, SVG and MathML elements hide scripts. A body without a
// complete end tag is not reported.
const PageCase kPages[] = {
    {"no_script", "<p>See http://example.org for more</p>\n", {}},
    {"inline_script", "<p>a</p><script>var a = 1;</script><p>b</p>", {"var a = 1;"}},
    {"src_in_any_quoting",
     "<script src=\"a.js\"></script><script>a()</script><script type='text/javascript' src='b.js'>x</script>"
     "<SCRIPT SRC=c.js>y</SCRIPT><script src>z</script><SCRIPT>b()</SCRIPT>",
     {"a()", "b()"}},
    {"javascript_types",
     "<script type=\"text/javascript\">a</script><script type='TEXT/JavaScript'>b</script>"
     "<script type=module>c</script><script type=\"\">d</script><script language=\"JavaScript1.2\">e</script>"
     "<script type=\" application/x-javascript \">f</script><script type = \"text/ecmascript\" async>g</script>",
     {"a", "b", "c", "d", "e", "f", "g"}},
    {"other_types",
     "<script type=\"text/template\"><p>{{a}}  b</p></script><script type=\"application/json\">{ }</script>"
     "<script language=\"vbscript\">x</script><script type=\"importmap\">{ }</script>",
     {}},
    {"attribute_values_hold_markup",
     "<script data-a=\"x>y\" data-b='</script>' data-c=z>a</script><p title=\"<script>b</script>\">t</p>",
     {"a"}},
    {"end_tag_in_any_case", "<script>a</SCRIPT ><script>b</sCrIpT\n><script>c</script/>", {"a", "b", "c"}},
    {"end_tag_needs_its_whole_name", "<script>a</scripts>b</script>", {"a</scripts>b"}},
    {"end_tag_inside_a_string_ends_it", "<script>var s = \"</script>\";</script>", {"var s = \""}},
    {"comments",
     "<!-- <script>a</script> --><!--><script>b</script><!----><!-- x --!><script>c</script><!-- <script>",
     {"b", "c"}},
    {"escaped_script_text",
     "<script><!--\ndocument.write(\"<script>x()</script>\");\n//--></script><script><!-- a</script>",
     {"<!--\ndocument.write(\"<script>x()</script>\");\n//-->", "<!-- a"}},
    {"elements_of_plain_text",
     "<textarea><script>a</script></textarea><title><script>b</script></TITLE><style>p{}</style>"
     "<noscript><script>c</script></noscript><xmp><script>d</script></xmp><script>e</script>",
     {"e"}},
    {"svg_and_mathml", "<svg><script>a</script><![CDATA[<script>]]></svg><math></math><svg/><script>b</script>", {"b"}},
    {"declarations_and_text",
     "<!DOCTYPE html><?xml version=\"1.0\"?><p>1 < 2</p><script>if (a<b) c();</script>",
     {"if (a<b) c();"}},
    {"self_closing_start_tag", "<script/>a</script>", {"a"}},
    {"unfinished", "<script>a</script><script>b</script", {"a"}},
    {"unfinished_start_tag", "<script>a</script><script type=\"text/javascript", {"a"}},
    {"no_end_tag", "<script>a", {}},
};

// This is run once for each element of kPages through INSTANTIATE_TEST_SUITE_P below.
class PageScriptsTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageScriptsTest, FindsTheScriptsABrowserRuns) {
  const QByteArray page = GetParam().page;
  std::vector<QByteArray> found;
  qsizetype after = 0;
  for (const ScriptText& script : FindPageScripts(page)) {
    // Each start must be at or after the end of the previous script, so the spans come in order
    // and never overlap.
    EXPECT_GE(script.start, after);
    // Spans are compared by the bytes they cut from the page, not by their offsets.
    found.push_back(page.mid(script.start, script.length));
    after = script.start + script.length;
  }
  EXPECT_EQ(found, GetParam().scripts);
}

// Each instance is named after its case. The names use underscores so they stay valid test names.
INSTANTIATE_TEST_SUITE_P(Pages, PageScriptsTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts are refused if they could close the element or change how it is parsed. That covers
// "</script" in any case, as in "x</script/" once blanks are gone, and "<!--" or "-->". A plain
// "<script" is allowed.
TEST(PageScripts, AMinifiedTextFitsWhenItCannotEndTheElementNorHideCode) {
  const std::pair<const char*, bool> texts[] = {
      {"var a=1;", true},        {"", true},        {"if(a<script)b();", true}, {"if(x</script/.test(y))go();", false},
      {"s='</SCRIPT>';", false}, {"a<!--b", false}, {"a-->b", false},
  };
  for (const auto& [text, fits] : texts) EXPECT_EQ(FitsScriptElement(text), fits) << text;
}

}  // namespace
