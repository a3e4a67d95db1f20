/*
 * Checks two readers against tables of inputs and expected results. ReadStyleReferences reports
 * each file a CSS text makes a browser load. ReferencesInPage reports each file a page or SVG
 * drawing refers to, with the source line it stands on. Each table row is run through the reader,
 * its whole output is compared at once, and the row's name goes into the failure message. Further
 * tests cover the base address each reference is read against and the limits on srcdoc depth,
 * reference length, repeated attributes and nesting depth.
 */
#include <gtest/gtest.h>

#include "core/preflight/CheckLimits.h"
#include "core/preflight/StyleReferences.h"
#include "support/PageReferenceList.h"

namespace glimforge {
namespace {

using test::ReferencesInPage;

// One case of the style table: name labels a failure, css is the input, files the expected texts
// in order, and form chooses between a whole style sheet and a style attribute's declarations,
// where @import has no effect.
struct StyleRow {
    const char* name;
    const char* css;
    std::vector<std::string> files;
    StyleForm form = StyleForm::Sheet;
};

// The rows follow CSS tokenizing: escapes are undone before the text is reported, so st\61 rs
// gives stars.gif because the blank after a hex escape belongs to it. A hex escape beyond ASCII
// comes back as UTF-8 bytes, a backslash-newline inside a string is dropped, and an escaped letter
// in the function name still spells url. Text inside comments, other strings or a longer function
// name such as myurl yields nothing, while an unclosed url( at the end of input still counts.
TEST(StyleReferencesTest, FindsWhatBrowsersLoadOfCss) {
    // A bad URL (a blank, quote or parenthesis inside an unquoted url() loads nothing, yet reading
    // resumes, so after.png in the next rule is still found; a string cut by a line break loads
    // nothing. Imports count only before the first style rule or @layer block, with @charset and a
    // @layer statement allowed ahead of them, and never inside a block. In image-set the bare
    // strings are files but the argument of type() is not; @namespace names no file, and <!-- -->
    // around a sheet is skipped.
    const StyleRow rows[] = {
        {"bare url", "body { background: url(sky.jpg) }", {"sky.jpg"}},
        {"quoted, blanks inside", "a { cursor: URL( \"hand.cur\" ), auto }", {"hand.cur"}},
        {"single quotes with a parenthesis",
         "b { background: url('sky (1).jpg') }",
         {"sky (1).jpg"}},
        {"two in one rule", "c { background: url(a.png), url(b.png) }", {"a.png", "b.png"}},
        {"import string and import url",
         "@import \"stars.css\"; @import url(moon.css);",
         {"stars.css", "moon.css"}},
        {"font face", "@font-face { src: url(night.woff) format('woff') }", {"night.woff"}},
        {"in a comment", "/* url(old.png) */ d { color: red }", {}},
        {"in another string", "e::after { content: \"url(not.png)\" }", {}},
        {"longer function name", "f { background: myurl(x.png) }", {}},
        {"unclosed", "g { background: url(cut.png", {"cut.png"}},
        {"escaped quote in a string", "h { background: url(\"quo\\\"te.png\") }", {"quo\"te.png"}},
        {"hex escape and its blank", "i { background: url(st\\61 rs.gif) }", {"stars.gif"}},
        {"hex escape of a letter beyond ASCII",
         "j { background: url('caf\\E9.png') }",
         {"caf\xC3\xA9.png"}},
        {"escaped parenthesis", "k { background: url(a\\).png) }", {"a).png"}},
        {"escape in the function's name", "l { background: u\\72l(moon.png) }", {"moon.png"}},
        {"line continued in a string",
         "m { background: url(\"long\\\nname.png\") }",
         {"longname.png"}},
        {"bad URLs load nothing",
         "n { background: url(sky .png); cursor: url(a\"b); x: url(c(d)) } o { background: "
         "url(after.png) }",
         {"after.png"}},
        {"a string a line break cuts loads nothing", "p { background: url(\"cut\n.png\") }", {}},
        {"image-set strings, not type()",
         "q { background: image-set(\"a.png\" 1x, url(b.png) 2x, \"c.avif\" type(\"image/avif\")) "
         "} r { background: -webkit-image-set('d.png' 1x) }",
         {"a.png", "b.png", "c.avif", "d.png"}},
        {"imports before other rules only",
         "@charset \"utf-8\"; @import \"a.css\"; @layer base; @import url(b.css); p {} @import "
         "\"late.css\";",
         {"a.css", "b.css"}},
        {"an import after a layer block counts not", "@layer x { } @import \"late.css\";", {}},
        {"an import inside a block counts not",
         "@media screen { @import \"x.css\"; s { background: url(in.png) } }",
         {"in.png"}},
        {"namespace names no file", "@namespace svg url(http://www.w3.org/2000/svg);", {}},
        {"markup comment marks around the sheet",
         "<!-- @import \"a.css\"; t { background: url(x.png) } -->",
         {"a.css", "x.png"}},
        {"a style attribute has no imports",
         "@import \"x.css\"; background: url(a.png)",
         {"a.png"},
         StyleForm::Declarations},
    };
    // Collects the reported texts in callback order, so each row also checks the order in which
    // references appear.
    for (const StyleRow& row : rows) {
        std::vector<std::string> files;
        ReadStyleReferences(row.css, row.form, [&](const StyleReference& reference) {
            files.push_back(reference.text);
        });
        EXPECT_EQ(files, row.files) << row.name;
    }
}

// One case of the page table; each expected reference pairs its text with its line in the whole
// page.
struct PageRow {
    const char* name;
    const char* body;  // starts on the page's line 2
    std::vector<std::pair<std::string, unsigned>> references;
};

// Keeps only text and line of each reference, so a whole list compares against a row with one
// EXPECT_EQ.
std::vector<std::pair<std::string, unsigned>> TextsAndLines(const test::PageReferenceList& list) {
    std::vector<std::pair<std::string, unsigned>> references;
    for (const PageReference& reference : list.references) {
        references.emplace_back(reference.text, reference.line);
    }
    return references;
}

TEST(PageReferencesTest, FindsTheFilesOfEveryKindOfElementWithTheirLines) {
    // Character references in attributes are decoded first, so &quot; gives url("dust.png").
    // Script bodies, markup comments and plain text yield nothing, a base href is not itself a
    // reference, and srcdoc is read as a page only on an iframe. In SVG the rows expect a style
    // element's CDATA to be unwrapped, a markup comment to be dropped so a<!-- x -->.png joins to
    // a.png, and a '<' before a blank to stay text. The param named speed yields no reference.
    const PageRow rows[] = {
        {"picture and link",
         "<img src=\"sky.jpg\"><a href='about.htm'>About</a>",
         {{"sky.jpg", 2}, {"about.htm", 2}}},
        {"background attributes",
         "<table background=\"tile.gif\"><tr><td background=cell.gif>x</table>",
         {{"tile.gif", 2}, {"cell.gif", 2}}},
        {"body background", "<body background=\"night.jpg\">", {{"night.jpg", 2}}},
        {"object data, codebase and param",
         "<object data=\"clock.swf\" codebase=\"clock.cab#version=1\">\n"
         "<param name=\"Movie\" value=\"clock.swf\"><param name=\"speed\" value=\"3.5\">"
         "<param name=\"song\" value=\"night.mid\"></object>",
         {{"clock.swf", 2}, {"clock.cab#version=1", 2}, {"clock.swf", 3}, {"night.mid", 3}}},
        {"embed, frames, script",
         "<embed src=\"chime.wav\"><iframe src=\"side.htm\"></iframe>\n"
         "<script src=\"stars.js\">var s = '<img src=\"not.png\">';</script>",
         {{"chime.wav", 2}, {"side.htm", 2}, {"stars.js", 3}}},
        {"link and style",
         "<link rel=\"stylesheet\" href=\"sky.css\">\n<style>\nbody { background: url(bg.png) }\n"
         "</style>",
         {{"sky.css", 2}, {"bg.png", 4}}},
        {"style attribute with character references",
         "<p style=\"background:url(&quot;dust.png&quot;)\">",
         {{"dust.png", 2}}},
        {"source set",
         "<img srcset=\"moon.png 1x, moon-big.png 2x\">",
         {{"moon.png", 2}, {"moon-big.png", 2}}},
        {"source set with a comma in a URL",
         "<img srcset=\"a,b.png 1x, c.png 2x,d.png,, data:image/png;base64,iVBO 3x\">",
         {{"a,b.png", 2}, {"c.png", 2}, {"d.png", 2}, {"data:image/png;base64,iVBO", 2}}},
        {"image source set of a preload link",
         "<link rel=\"preload\" as=\"image\" imagesrcset=\"big.png 800w, small.png 400w\">",
         {{"big.png", 2}, {"small.png", 2}}},
        {"video poster and old IE attributes",
         "<video poster=\"still.jpg\"></video><img dynsrc=\"a.avi\" lowsrc=\"b.gif\">",
         {{"still.jpg", 2}, {"a.avi", 2}, {"b.gif", 2}}},
        {"refresh to the next page",
         "<meta http-equiv=\"Refresh\" content=\"30; URL='next.htm'\">",
         {{"next.htm", 2}}},
        {"refresh without address", "<meta http-equiv=\"refresh\" content=\"30\">", {}},
        {"svg picture",
         "<svg><image href=\"star.svg\"/><use xlink:href=\"shapes.svg#star\"/></svg>",
         {{"star.svg", 2}, {"shapes.svg#star", 2}}},
        {"comment and text",
         "<!-- <img src=\"old.png\"> -->\n<p>src=\"text.png\" url(text.png)</p>",
         {}},
        {"frameset page",
         "<frameset><frame src=\"left.htm\"><frame src=\"right.htm\"></frameset>",
         {{"left.htm", 2}, {"right.htm", 2}}},
        {"a base is where references lead from, no file itself",
         "<base href=\"http://example.com/sky/\"><img src=\"moon.png\">",
         {{"moon.png", 2}}},
        {"page in a srcdoc attribute",
         "<iframe srcdoc=\"<img src=&quot;inner.png&quot;>\n<p "
         "style='background:url(deep.png)'>\"></iframe><img src=\"after.png\">",
         {{"inner.png", 2}, {"deep.png", 3}, {"after.png", 3}}},
        {"srcdoc of another element is no page", "<div srcdoc=\"<img src=no.png>\">", {}},
        {"SVG style sheet in a CDATA section",
         "<svg><style><![CDATA[\n r { fill: url(missing.png) } ]]></style></svg>",
         {{"missing.png", 3}}},
        {"SVG style sheet between CDATA comments",
         "<svg><style>/*<![CDATA[*/\n r { fill: url(a.png) } /*]]>*/</style></svg>",
         {{"a.png", 3}}},
        {"SVG style sheet with a '<' that starts no tag",
         "<svg><style>/* x < y: url(no.png) */ q { fill: url(b.png) }</style></svg>",
         {{"b.png", 2}}},
        {"SVG style sheet with a line break written as a reference",
         "<svg><style>r{}&#xa;s { fill: url(a.png) }\nt { fill: url(b.png) }</style></svg>",
         {{"a.png", 2}, {"b.png", 3}}},
        {"SVG style sheet around a comment",
         "<svg><style>r { fill: url(a<!-- x -->.png) }</style></svg>",
         {{"a.png", 2}}},
        {"style in a select hides nothing after it",
         "<select><style></select>\n<img src=\"after.png\">",
         {{"after.png", 3}}},
        {"style in a select is still a sheet",
         "<select><style>b { background: url(s.png) }</style></select>",
         {{"s.png", 2}}},
        {"a body a select drops gives the page no attributes",
         "<select><body background=a.png></select><body background=b.png>",
         {{"a.png", 2}, {"b.png", 2}}},
        {"a frameset lets no title hide its frames",
         "<frameset><title><frame src=\"f.htm\">",
         {{"f.htm", 2}}},
        {"a frameset after text is ignored",
         "<p>text</p><frameset><title><frame src=\"no.htm\"></title>",
         {}},
    };
    for (const PageRow& row : rows) {
        const std::string sPage = std::string("<!DOCTYPE html>\n") + row.body;
        EXPECT_EQ(TextsAndLines(ReferencesInPage(sPage)), row.references) << row.name;
    }
}

TEST(PageReferencesTest, ReadsADrawingAsXml) {
    const std::string sDrawing =
        "<?xml version=\"1.0\"?>\n"
        "<?xml-stylesheet href=\"theme.css\" type=\"text/css\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
        "<style><![CDATA[ @import \"more.css\"; r { fill: url(a.png) } ]]></style>\n"
        "<image xlink:href=\"b.png\"/><p><![CDATA[<img src=\"no.png\">]]></p>\n"
        "<title><img src=\"c.png\"/></title><script>if (a < b) {}</script>\n"
        "<image href=\"d.png\" style=\"filter: url(e.svg#blur)\"/></svg>\n";
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"theme.css", 2}, {"more.css", 4}, {"a.png", 4},     {"b.png", 5},
        {"c.png", 6},     {"d.png", 7},    {"e.svg#blur", 7}};
    EXPECT_EQ(TextsAndLines(ReferencesInPage(sDrawing, MarkupKind::SvgDrawing)), expected);
}

// bases runs parallel to references. before.png precedes every base and is read against the page's
// own folder. comet.png and the srcdoc page's inner.png both follow the first base and get its
// folder, images/, while the second base has no effect.
TEST(PageReferencesTest, ReferencesReadAgainstTheFirstBaseAfterIt) {
    const test::PageReferenceList list = ReferencesInPage(
        "<img src=\"before.png\"><base href=\"images/\"><base href=\"other/\"><img "
        "src=\"comet.png\"><iframe srcdoc=\"<img src=inner.png>\"></iframe>");
    // ASSERT rather than EXPECT, since the loop below reads entries 1 and 2.
    ASSERT_EQ(list.references.size(), 3u);
    EXPECT_EQ(list.bases[0].kind, BaseAddress::Kind::OwnFolder);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(list.bases[i].kind, BaseAddress::Kind::Folder) << list.references[i].text;
        EXPECT_EQ(list.bases[i].folder, "images/") << list.references[i].text;
    }
}

// Wraps the page in kDeepestSrcdoc + 1 iframes, one level more than is read, so deepest.png is
// never reached and a single notRead entry names the depth.
TEST(PageReferencesTest, SrcdocPagesNestedTooDeepAreNotRead) {
    std::string sPage = "<img src=deepest.png>";
    for (int i = 0; i <= kDeepestSrcdoc; ++i) {
        std::string sEscaped;
        // Each character is mapped once, & to &amp; and " to &quot;, so decoding one srcdoc level
        // gives back exactly the page inside it; the quotes of the first iframe read &quot; after
        // the second wrap and &amp;quot; after the third.
        for (const char character : sPage) {
            sEscaped += character == '&'   ? std::string("&amp;")
                        : character == '"' ? std::string("&quot;")
                                           : std::string(1, character);
        }
        sPage = "<iframe srcdoc=\"" + sEscaped + "\"></iframe>";
    }
    const test::PageReferenceList list = ReferencesInPage(sPage);
    EXPECT_TRUE(list.references.empty());
    ASSERT_EQ(list.notRead.size(), 1u);
    EXPECT_NE(list.notRead[0].second.find("inside 8 others"), std::string::npos);
}

// The src and the unquoted url() each hold kLongestReference + 10 letters; both come back cut to
// their first kLongestReference letters with cut set, and the short reference after them is
// untouched, so a cut does not disturb the reading that follows.
TEST(PageReferencesTest, ReferencesLongerThanAPathAreCut) {
    const std::string sLong(kLongestReference + 10, 'a');
    const test::PageReferenceList list =
        ReferencesInPage("<img src=\"" + sLong + "\"><p style=\"background: url(" + sLong +
                         ")\"><img src=\"short.png\">");
    ASSERT_EQ(list.references.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(list.references[i].cut);
        EXPECT_EQ(list.references[i].text, sLong.substr(0, kLongestReference));
    }
    EXPECT_FALSE(list.references[2].cut);
}

// Builds 5000 pairs a0=x src=no0.png and so on, then swaps the leading "<img" for one with
// src="first.png". The tag's first src is therefore first.png, and the 5000 later src attributes
// are duplicates that must all be dropped.
TEST(PageReferencesTest, ManyAttributesOfOneTagKeepTheFirstOfEachName) {
    std::string sPage = "<img";
    for (int i = 0; i < 5000; ++i) {
        sPage += " a" + std::to_string(i) + "=x src=no" + std::to_string(i) + ".png";
    }
    sPage = "<img src=\"first.png\"" + sPage.substr(4) + ">";
    const test::PageReferenceList list = ReferencesInPage(sPage);
    ASSERT_EQ(list.references.size(), 1u);
    EXPECT_EQ(list.references[0].text, "first.png");
}

// 100000 unclosed spans put the img at a depth where a walk using one call frame per element could
// run out of stack; the reference must still be found.
TEST(PageReferencesTest, DeepNestingIsWalkedWithoutRecursion) {
    std::string sPage = "<!DOCTYPE html><body>";
    for (int i = 0; i < 100000; ++i) {
        sPage += "<span>";
    }
    sPage += "<img src=\"deep.png\">";
    const test::PageReferenceList list = ReferencesInPage(sPage);
    ASSERT_EQ(list.references.size(), 1u);
    EXPECT_EQ(list.references[0].text, "deep.png");
}

// Inside svg come 60000 open <g> elements and then 60000 </x> end tags that close nothing; the
// single </svg> must still end the foreign content so the img after it is read as HTML.
TEST(PageReferencesTest, EndlessSvgNestingWithStrayEndTagsIsReadToTheEnd) {
    std::string sPage = "<!DOCTYPE html><body><svg>";
    for (int i = 0; i < 60000; ++i) {
        sPage += "<g>";
    }
    for (int i = 0; i < 60000; ++i) {
        sPage += "</x>";
    }
    sPage += "</svg><img src=\"after.png\">";
    const test::PageReferenceList list = ReferencesInPage(sPage);
    ASSERT_EQ(list.references.size(), 1u);
    EXPECT_EQ(list.references[0].text, "after.png");
}

}  // namespace
}  // namespace glimforge
