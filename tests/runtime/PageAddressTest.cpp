/*
 * Checks ResolvePageAddress against a temporary install folder holding index.htm and a subfolder
 * named pages. A bare file name found there is expected to become the folder, a backslash and the
 * entry as written. A web or file address is expected to stay as written. Anything else is
 * expected to be refused with a message saying why.
 */
#include "logic/PageAddress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimvane {
namespace {

using glimforge::test::TempFolder;

TEST(PageAddressTest, AFileNameResolvesInTheInstallFolderAndAWebAddressStaysAsWritten) {
    TempFolder folder;
    glimforge::test::WriteTextFile(folder / "index.htm", "<html></html>");
    // pages exists but is a folder, and the case "pages" still expects the missing-page refusal,
    // so a folder does not count as a page.
    std::filesystem::create_directories(glimforge::ToNativePath(folder / "pages"));
    // Expected addresses are built from this wide path plus the entry as written, so "INDEX.HTM"
    // keeps its capitals.
    const std::wstring sFolder = glimforge::ToNativePath(folder.Path()).wstring();
    // An empty address marks a refusal; named is a part the failure must contain.
    const struct {
        const wchar_t* pszEntry;
        std::wstring address;  // empty: refused
        std::wstring named;    // what the refusal says
    } cases[] = {
        {L"index.htm", sFolder + L"\\index.htm", L""},
        {L"INDEX.HTM", sFolder + L"\\INDEX.HTM", L""},
        {L"http://example.com/night/", L"http://example.com/night/", L""},
        {L"file:///C:/Pages/index.htm", L"file:///C:/Pages/index.htm", L""},
        {L"about.htm", L"", L"The page about.htm is missing from the install folder"},
        {L"pages", L"", L"The page pages is missing"},
        {L"pages\\index.htm", L"", L"neither a web address nor the name of a file"},
        {L"../index.htm", L"", L"neither a web address"},
        {L"C:\\Pages\\index.htm", L"", L"neither a web address"},
        {L"javascript:alert(1)", L"", L"neither a web address"},
        {L"..", L"", L"neither a web address"},
        {L"", L"", L"neither a web address"},
    };
    for (const auto& test : cases) {
        // Names the entry in narrow form, so a failing case shows which entry it was.
        SCOPED_TRACE(glimforge::FromNativePath(std::filesystem::path(test.pszEntry)));
        const PageAddress page = ResolvePageAddress(test.pszEntry, sFolder);
        // bFound must agree with whether an address is expected, so a refusal must also leave
        // sAddress empty.
        EXPECT_EQ(page.bFound, !test.address.empty());
        EXPECT_EQ(page.sAddress, test.address);
        // find of an empty string returns 0, so the cases that resolve pass this check whatever
        // sFailure holds.
        EXPECT_NE(page.sFailure.find(test.named), std::wstring::npos);
    }
}

}  // namespace
}  // namespace glimvane
