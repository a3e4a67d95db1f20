// The check reads pages with its own tokenizer; Gumbo, a complete HTML5 parser, is the
// measure of what a browser finds in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/preflight/PageReferenceCollector.h"
#include "support/GumboMarkup.h"
#include "support/PageReferenceList.h"

namespace glimforge {
namespace {

using References = std::vector<std::pair<std::string, unsigned>>;

// In order of text and line: where a browser's tree moves an element (a picture out of a
// table) only the order differs, and the check reports each reference once anyway.
References Sorted(const std::vector<PageReference>& found) {
    // Pairs compare by text, then line, so equal texts on different lines stay apart and
    // duplicates stay in the list.
    References references;
    for (const PageReference& reference : found) {
        references.emplace_back(reference.text, reference.line);
    }
    std::sort(references.begin(), references.end());
    return references;
}

// The check's own reading of the page, through the test helper ReferencesInPage.
References AsTheCheckFindsThem(const std::string& sPage) {
    return Sorted(test::ReferencesInPage(sPage).references);
}

// References are gathered by a PageReferenceCollector into a PageReferenceList, here from what
// Gumbo reads.
References AsGumboFindsThem(const std::string& sPage) {
    test::PageReferenceList list;
    PageReferenceCollector collector(list, BaseAddress(), ReadMarkupWithGumbo);
    ReadMarkupWithGumbo(sPage, collector);
    return Sorted(list.references);
}

// name labels a failing row. expected is sorted before comparing, so rows may list references in
// any order.
struct MarkupRow {
    const char* name;
    const char* page;
    References expected;  // what a browser finds, so that agreement on nothing is no pass
};

// Each row puts a no.png where a browser finds no reference: in script escapes, comments, raw text
// elements, foreign content and markup the tree moves.
TEST(MarkupAgainstGumboTest, FindsWhatAnHtml5ParserFinds) {
    const MarkupRow rows[] = {
        {"script text",
         "<script>var s='<img src=\"no.png\">';</script><img src=a.png>",
         {{"a.png", 1}}},
        {"escaped script", "<script><!--</script><img src=a.png>", {{"a.png", 1}}},
        {"double-escaped script",
         "<script><!--<script></script><img src=no.png>--></script><img src=a.png>",
         {{"a.png", 1}}},
        {"script escape closed at once", "<script><!--><img src=no.png></script>", {}},
        {"end tag with a quoted '>'", "<script></script x=\">\"><img src=a.png>", {{"a.png", 1}}},
        {"comments",
         "<!--><img src=a.png><!---><img src=b.png><!-- --!><img src=c.png>"
         "<!-- -- - --><img src=d.png><!-- <img src=no.png> --->",
         {{"a.png", 1}, {"b.png", 1}, {"c.png", 1}, {"d.png", 1}}},
        {"unclosed comment", "<img src=a.png><!-- <img src=no.png>", {{"a.png", 1}}},
        {"bogus comments",
         "<?php <img src=no.png> ?><img src=a.png></ img src=no.png><![CDATA[<img src=no.png>]]>",
         {{"a.png", 1}}},
        {"doctype", "<!DOCTYPE html \"<img src=no.png>\"><img src=a.png>", {{"a.png", 1}}},
        {"raw text elements",
         "<xmp><img src=1.png></xmp><iframe><img src=2.png></iframe><noembed><img src=3.png>"
         "</noembed><noframes><img src=4.png></noframes><title><img src=5.png></title>"
         "<textarea><img src=6.png></textarea><img src=a.png>",
         {{"a.png", 1}}},
        {"end tag needs its whole name",
         "<title></titles><img src=no.png></title ><img src=a.png>",
         {{"a.png", 1}}},
        {"plaintext", "<img src=a.png><plaintext></plaintext><img src=no.png>", {{"a.png", 1}}},
        {"style sheet",
         "<style>/* <img src=no.png> */\nb{background:url(a.png)}</style>",
         {{"a.png", 2}}},
        {"attribute forms",
         "<IMG SRC=\"A.PNG\" src=no.png><img/src=b.png><img src = 'c.png' ><img src=d.png/>"
         "<img src=\"e.png\"/><a href=f.htm?x=1&amp;y=2><img src=\"\ng.png\">",
         {{"A.PNG", 1},
          {"b.png", 1},
          {"c.png", 1},
          {"d.png/", 1},
          {"e.png", 1},
          {"f.htm?x=1&y=2", 1},
          {"\ng.png", 1}}},
        {"character references",
         "<a href=\"caf&eacute;.htm\"><a href=\"x.htm?a=1&copy=2\"><a href=\"&#x63;&#97;t&#128;\">"
         "<a href='&#0;&#xD800;&#99999999999;'><a href='&notit; &amp &ampx &'><a "
         "href='&notin;&not'>",
         {{"café.htm", 1},
          {"x.htm?a=1&copy=2", 1},
          {"cat€", 1},
          {"\uFFFD\uFFFD\uFFFD", 1},
          {"&notit; & &ampx &", 1},
          {"∉¬", 1}}},
        {"tag cut off by the page's end", "<img src=a.png><img src=\"no.png\"", {{"a.png", 1}}},
        {"SVG and MathML",
         "<svg><style>r{fill:url(a.png)}</style><script>if (a<b) {}</script><image href=\"b.png\"/>"
         "<![CDATA[<img src=no.png>]]><foreignObject><style>u{background:url(c.png)}</style>"
         "</foreignObject><title><textarea><img src=no.png></textarea></title></svg>"
         "<math><mtext><style>x{background:url(d.png)}</style></mtext></"
         "math><style>e{background:url(e.png)}</style>",
         {{"a.png", 1}, {"b.png", 1}, {"c.png", 1}, {"d.png", 1}, {"e.png", 1}}},
        {"HTML ends SVG", "<svg><rect><p><style>q{background:url(a.png)}</style>", {{"a.png", 1}}},
        {"one html, one body",
         "<html background=a.png><body background=b.png><body background=no.png data=c.png>",
         {{"a.png", 1}, {"b.png", 1}, {"c.png", 1}}},
        {"elements a tree moves",
         "<table><img src=a.png><tr><td background=b.png></table>",
         {{"a.png", 1}, {"b.png", 1}}},
        {"template and noscript",
         "<template><img src=a.png></template><noscript><img src=b.png></noscript>",
         {{"a.png", 1}, {"b.png", 1}}},
        {"line breaks of every system",
         "\r\n<img src=a.png>\r<img src=b.png>\n<img src=c.png>",
         {{"a.png", 2}, {"b.png", 3}, {"c.png", 4}}},
        {"param and refresh",
         "<object><param name=movie value=\"m&amp;n.swf\"></object>\n"
         "<meta http-equiv=refresh content=\"5; url=next.htm\">",
         {{"m&n.swf", 1}, {"next.htm", 2}}},
        {"SVG style sheet in CDATA sections",
         "<svg><style><![CDATA[\nr { fill: url(a.png) }]]>\n/*<![CDATA[*/ s { fill: url(b.png) } "
         "/*]]>*/</style></svg>",
         {{"a.png", 2}, {"b.png", 3}}},
        {"SVG style sheet with a '<' that starts no tag",
         "<svg><style>/* x < y: url(no.png) */ q { fill: url(b.png) }</style></svg>",
         {{"b.png", 1}}},
        {"style and raw text in a select",
         "<select><style></select><img src=a.png><select><xmp></select>\n<img "
         "src=b.png><select><iframe></select><img src=c.png>",
         {{"a.png", 1}, {"b.png", 2}, {"c.png", 2}}},
        {"a frameset ignores what would hide its frames",
         "<frameset><script><frame src=a.htm><style><frame src=b.htm>",
         {{"a.htm", 1}, {"b.htm", 1}}},
        {"an element in SVG is SVG, whatever its name",
         "<svg><math><mn><style>b{background:url(a.png)}<!-- url(no.png) --></style></svg>",
         {{"a.png", 1}}},
        {"an end tag at an integration point closes SVG elements",
         "<svg><style><title></style><style>u{background:url(a.png)}<!--url(no.png)--></style>",
         {{"a.png", 1}}},
        {"an end tag of an HTML element ends the SVG inside it",
         "<span><svg></span><style><!--</style><img src=a.png>-->",
         {{"a.png", 1}}},
        {"unless a special element stands between",
         "<span><div><svg></span><style><!--</style><img src=no.png>-->",
         {}},
        {"an SVG style sheet goes on after a style inside it",
         "<svg><style>a{background:url(<style>b{}</style>x.png)}</style></svg>",
         {{"x.png", 1}}},
        {"srcdoc and srcset",
         "<iframe srcdoc=\"&lt;img src=a.png&gt;\"></iframe><img srcset=\"b,c.png 1x, d.png 2x\">",
         {{"a.png", 1}, {"b,c.png", 1}, {"d.png", 1}}},
    };
    // Gumbo is compared with the check before the expected list, so a row that differs both ways
    // shows both differences.
    for (const MarkupRow& row : rows) {
        const References found = AsTheCheckFindsThem(row.page);
        EXPECT_EQ(found, AsGumboFindsThem(row.page)) << row.name;
        // Sorted the same way as found, so the two lists compare element by element.
        References expected = row.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << row.name;
    }
}

// Compares the check with Gumbo on every .htm file under the examples folder, subfolders included.
// These pages have no expected list, so the count at the end guards against a pass on pages with
// no references.
TEST(MarkupAgainstGumboTest, FindsWhatAnHtml5ParserFindsInTheExamples) {
    size_t iReferences = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLIMFORGE_EXAMPLES)) {
        if (entry.path().extension() != ".htm") {
            continue;
        }
        // Binary mode keeps CR LF as it is, since line numbers count each kind of line break.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream page;
        page << file.rdbuf();
        const References found = AsTheCheckFindsThem(page.str());
        EXPECT_EQ(found, AsGumboFindsThem(page.str())) << entry.path();
        iReferences += found.size();
    }
    // A total above 10 shows that pages were found and held references. A missing folder or a
    // changed extension would give 0.
    EXPECT_GT(iReferences, 10u);
}

}  // namespace
}  // namespace glimforge
