#include <gtest/gtest.h>

#include "core/preflight/ReferenceTarget.h"

namespace glimforge {
namespace {

struct TargetRow {
    const char* reference;
    ReferenceKind kind;
    const char* fileName;
    const char* listedName;
};

TEST(ReferenceTargetTest, ReadsAddressesAsABrowserReadsThemInAPageOnTheDisk) {
    ContentNameIndex listed;
    for (const char* sPath :
         {"C:\\Night\\moon.png", "C:\\Night\\night sky.jpg", "C:\\Night\\\xC3\xA4rger.gif"}) {
        listed.Add(sPath);
    }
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
    };
    for (const TargetRow& row : rows) {
        const ReferenceTarget target = ClassifyReference(row.reference, listed);
        EXPECT_EQ(target.kind, row.kind) << row.reference;
        EXPECT_EQ(target.fileName, row.fileName) << row.reference;
        EXPECT_EQ(target.listedName, row.listedName) << row.reference;
    }
}

}  // namespace
}  // namespace glimforge
