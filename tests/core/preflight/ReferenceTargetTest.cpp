/*
 * Checks how ClassifyReference sorts a reference from a page into a kind, the file name it points
 * at, and the spelling under which the index lists that name. The first test uses an empty
 * BaseAddress. The second test first turns an href into a base with BaseOfHref and then classifies
 * against it, also checking where the base leads the reference and which href is reported. The
 * last test resolves one base against the base before it.
 */
#include <gtest/gtest.h>

#include "core/preflight/ReferenceTarget.h"

namespace glimforge {
namespace {

// One expectation row. fileName is the decoded final name the reference points at. listedName is
// the index's own spelling of the match, or empty when nothing listed matches.
struct TargetRow {
    const char* reference;
    ReferenceKind kind;
    const char* fileName;
    const char* listedName;
};

TEST(ReferenceTargetTest, ReadsAddressesAsABrowserReadsThemInAPageOnTheDisk) {
    // The index is given full paths, but every row expects only the final name as listedName, so
    // the folder "C:\Night" plays no part in matching.
    ContentNameIndex listed;
    for (const char* sPath :
         {"C:\\Night\\moon.png", "C:\\Night\\night sky.jpg", "C:\\Night\\\xC3\xA4rger.gif"}) {
        listed.Add(sPath);
    }
    // Blanks and line breaks are dropped, and a query or fragment is cut off. Percent escapes are
    // decoded, but a bad escape ("%ZZ") or one that does not decode to UTF-8 ("%E9") keeps the raw
    // text and is Missing. ".." segments collapse ("images/../moon.png" is Listed), while a
    // surplus ".." ("a/b/../../../moon.png") leaves it InFolder. A reference ending in a folder
    // ("images/", "images/..") is NotAFile. Letter case is compared beyond ASCII ("\xC3\x84RGER"
    // matches "\xC3\xA4rger").
    const TargetRow rows[] = {
        {"moon.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"  moon.png\n", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"moon\n.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"./moon.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"moon.png?size=2#top", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"night%20sky.jpg", ReferenceKind::Listed, "night sky.jpg", "night sky.jpg"},
        {"%C3%A4rger.gif", ReferenceKind::Listed, "\xC3\xA4rger.gif", "\xC3\xA4rger.gif"},
        {"Moon.PNG", ReferenceKind::LetterCase, "Moon.PNG", "moon.png"},
        {"\xC3\x84RGER.gif", ReferenceKind::LetterCase, "\xC3\x84RGER.gif", "\xC3\xA4rger.gif"},
        {"sun.png", ReferenceKind::Missing, "sun.png", ""},
        {"night%ZZsky.jpg", ReferenceKind::Missing, "night%ZZsky.jpg", ""},
        {"caf%E9.png", ReferenceKind::Missing, "caf%E9.png", ""},
        {"images/moon.png", ReferenceKind::InFolder, "moon.png", "moon.png"},
        {"images\\Moon.png", ReferenceKind::InFolder, "Moon.png", "moon.png"},
        {"../sun.png", ReferenceKind::InFolder, "sun.png", ""},
        {"C:\\My Content\\moon.png", ReferenceKind::Absolute, "moon.png", "moon.png"},
        {"c:/sky/sun.png", ReferenceKind::Absolute, "sun.png", ""},
        {"file:///C:/My%20Content/moon.png", ReferenceKind::Absolute, "moon.png", "moon.png"},
        {"/home/author/moon.png", ReferenceKind::Absolute, "moon.png", "moon.png"},
        {"\\\\server\\share\\sun.png", ReferenceKind::Absolute, "sun.png", ""},
        {"//cdn.example.com/sun.png", ReferenceKind::Absolute, "sun.png", ""},
        {"http://example.com/moon.png", ReferenceKind::Web, "", ""},
        {"HTTPS://example.com/", ReferenceKind::Web, "", ""},
        {"ftp://example.com/a.zip", ReferenceKind::Web, "", ""},
        {"#top", ReferenceKind::NotAFile, "", ""},
        {"?page=2", ReferenceKind::NotAFile, "", ""},
        {"", ReferenceKind::NotAFile, "", ""},
        {"mailto:author@example.com", ReferenceKind::NotAFile, "", ""},
        {"javascript:window.close()", ReferenceKind::NotAFile, "", ""},
        {"data:image/png;base64,iVBORw0KGgo=", ReferenceKind::NotAFile, "", ""},
        {"images/", ReferenceKind::NotAFile, "", ""},
        {"images/../moon.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"sub\\..\\night%20sky.jpg", ReferenceKind::Listed, "night sky.jpg", "night sky.jpg"},
        {"images/%2e%2e/moon.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"images/.%2E/./moon.png", ReferenceKind::Listed, "moon.png", "moon.png"},
        {"a/b/../../../moon.png", ReferenceKind::InFolder, "moon.png", "moon.png"},
        {"images/..", ReferenceKind::NotAFile, "", ""},
        {"C:/sky/../moon.png", ReferenceKind::Absolute, "moon.png", "moon.png"},
    };
    // Each row is read with no base. Streaming the reference into each expectation names the
    // failing row in the report.
    for (const TargetRow& row : rows) {
        const ReferenceTarget target = ClassifyReference(row.reference, BaseAddress(), listed);
        EXPECT_EQ(target.kind, row.kind) << row.reference;
        EXPECT_EQ(target.fileName, row.fileName) << row.reference;
        EXPECT_EQ(target.listedName, row.listedName) << row.reference;
    }
}

struct BaseRow {
    const char* href;
    const char* reference;
    ReferenceKind kind;
    const char* through;  // where the base makes the reference lead; empty when it does not
};

// Only comet.png is listed, so Listed, LetterCase and Missing here show where the base sent the
// reference.
TEST(ReferenceTargetTest, ABaseLeadsRelativeReferencesElsewhere) {
    ContentNameIndex listed;
    listed.Add("C:\\Night\\comet.png");
    // "images/" and "images/index.htm" give the same folder, because a last segment without a
    // slash is dropped. "./", "index.htm#top" and "" leave references in the page's own folder, so
    // through stays empty. A web base resolves dots and keeps "?x#y". "//host" takes the base's
    // scheme. A "mailto:" base makes relative references lead nowhere.
    const BaseRow rows[] = {
        {"images/", "comet.png", ReferenceKind::InFolder, "images/comet.png"},
        {"images/index.htm", "comet.png", ReferenceKind::InFolder, "images/comet.png"},
        {"images/", "../comet.png", ReferenceKind::Listed, "comet.png"},
        {"images/", "../Comet.png", ReferenceKind::LetterCase, "Comet.png"},
        {"images/", "../sun.png", ReferenceKind::Missing, "sun.png"},
        {"./", "comet.png", ReferenceKind::Listed, ""},
        {"index.htm#top", "comet.png", ReferenceKind::Listed, ""},
        {"", "comet.png", ReferenceKind::Listed, ""},
        {"../", "comet.png", ReferenceKind::InFolder, "../comet.png"},
        {"http://example.com/sky/index.htm", "comet.png", ReferenceKind::Web,
         "http://example.com/sky/comet.png"},
        {"https://example.com", "/a/../comet.png?x#y", ReferenceKind::Web,
         "https://example.com/comet.png?x#y"},
        {"http://example.com/sky/", "//cdn.example.com/comet.png", ReferenceKind::Web,
         "http://cdn.example.com/comet.png"},
        {"file:///C:/Content/", "comet.png", ReferenceKind::Absolute, "C:/Content/comet.png"},
        {"C:\\Content\\", "sub/../comet.png", ReferenceKind::Absolute, "C:/Content/comet.png"},
        {"/home/author/", "comet.png", ReferenceKind::Absolute, "/home/author/comet.png"},
        {"mailto:author@example.com", "comet.png", ReferenceKind::LeadsNowhere, ""},
        // What names its own place, or a scheme, leads where it leads whatever the base.
        {"images/", "#top", ReferenceKind::NotAFile, ""},
        {"images/", "http://example.com/comet.png", ReferenceKind::Web, ""},
        {"images/", "C:\\sky\\comet.png", ReferenceKind::Absolute, ""},
        {"http://example.com/", "C:\\sky\\comet.png", ReferenceKind::Absolute, ""},
        {"images/", "/comet.png", ReferenceKind::Absolute, ""},
    };
    for (const BaseRow& row : rows) {
        // Each href is read against an empty previous base, so only that one href decides the
        // base.
        const BaseAddress base = BaseOfHref(row.href, BaseAddress());
        const ReferenceTarget target = ClassifyReference(row.reference, base, listed);
        EXPECT_EQ(target.kind, row.kind) << row.href << " " << row.reference;
        EXPECT_EQ(target.through, row.through) << row.href << " " << row.reference;
        // baseHref must name the href only when the base changed the destination or made it lead
        // nowhere. For example, with base "./" and "comet.png", through is "", so baseHref is
        // expected empty.
        const bool bThroughBase = *row.through != '\0' || row.kind == ReferenceKind::LeadsNowhere;
        EXPECT_EQ(target.baseHref, bThroughBase ? row.href : "")
            << row.href << " " << row.reference;
    }
}

// A later base is resolved against the earlier one, as relative references are.
TEST(ReferenceTargetTest, ABaseIsReadAgainstTheBaseBeforeIt) {
    const BaseAddress images = BaseOfHref("images/", BaseAddress());
    // "small/" under "images/" nests to "images/small/".
    EXPECT_EQ(BaseOfHref("small/", images).folder, "images/small/");
    // ".." climbs back out of "images/", so the base becomes the page's own folder again instead
    // of a folder path.
    EXPECT_EQ(BaseOfHref("..", images).kind, BaseAddress::Kind::OwnFolder);
    const BaseAddress web = BaseOfHref("http://example.com/sky/", BaseAddress());
    // "../moon/" replaces the last folder of the web base: ".../sky/" becomes ".../moon/".
    EXPECT_EQ(BaseOfHref("../moon/", web).folder, "http://example.com/moon/");
}

}  // namespace
}  // namespace glimforge
