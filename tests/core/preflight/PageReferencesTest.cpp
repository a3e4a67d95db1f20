#include <gtest/gtest.h>

#include "core/preflight/PageReferences.h"
#include "core/preflight/StyleReferences.h"

namespace glimforge {
namespace {

struct StyleRow {
    const char* name;
    const char* css;
    std::vector<std::string> files;
};

TEST(StyleReferencesTest, FindsEveryUrlAndImportOutsideComments) {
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
    };
    for (const StyleRow& row : rows) {
        std::vector<std::string> files;
        for (const StyleReference& reference : ReferencesInStyle(row.css)) {
            files.push_back(reference.text);
        }
        EXPECT_EQ(files, row.files) << row.name;
    }
}

struct PageRow {
    const char* name;
    const char* body;  // starts on the page's line 2
    std::vector<std::pair<std::string, unsigned>> references;
};

TEST(PageReferencesTest, FindsTheFilesOfEveryKindOfElementWithTheirLines) {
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
    };
    for (const PageRow& row : rows) {
        const std::string sPage = std::string("<!DOCTYPE html>\n") + row.body;
        std::vector<std::pair<std::string, unsigned>> references;
        for (const PageReference& reference : ReferencesInPage(sPage)) {
            references.emplace_back(reference.text, reference.line);
        }
        EXPECT_EQ(references, row.references) << row.name;
    }
}

TEST(PageReferencesTest, DeepNestingIsWalkedWithoutRecursion) {
    std::string sPage = "<!DOCTYPE html><body>";
    for (int i = 0; i < 100000; ++i) {
        sPage += "<span>";
    }
    sPage += "<img src=\"deep.png\">";
    const std::vector<PageReference> references = ReferencesInPage(sPage);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].text, "deep.png");
}

TEST(PageReferencesTest, EndlessSvgNestingWithStrayEndTagsIsReadToTheEnd) {
    std::string sPage = "<!DOCTYPE html><body><svg>";
    for (int i = 0; i < 60000; ++i) {
        sPage += "<g>";
    }
    for (int i = 0; i < 60000; ++i) {
        sPage += "</x>";
    }
    sPage += "</svg><img src=\"after.png\">";
    const std::vector<PageReference> references = ReferencesInPage(sPage);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].text, "after.png");
}

}  // namespace
}  // namespace glimforge
