/*
 * Writes byte images built by MinimalImage, or plain text, to one temporary file and checks what
 * ReadSelfRegistration makes of it. The rows separate five outcomes: the registration export is
 * present, it is absent, the image is not a DLL, the file is not a Windows program at all, or the
 * file is damaged. Damage comes from cutting an image short or from pointing its name table at an
 * address that no section covers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/platform/ReadableFile.h"
#include "core/preflight/SelfRegistration.h"
#include "support/MinimalImage.h"
#include "support/TempFolder.h"

namespace glimforge {
namespace {

using test::ImageShape;
using test::MinimalImage;

// Four export names that a full control offers. Rows pass it to MinimalImage as the export list.
const std::vector<std::string> kComServer = {"DllCanUnloadNow", "DllGetClassObject",
                                             "DllRegisterServer", "DllUnregisterServer"};

// Overwrites four bytes at kNamesAddressOffset with iAddress, lowest byte first; 0x9000 is written
// as 00 90 00 00.
std::string WithNamesAddress(std::string bytes, std::uint32_t iAddress) {
    for (int i = 0; i < 4; ++i) {
        bytes[test::kNamesAddressOffset + i] = static_cast<char>((iAddress >> (8 * i)) & 0xFF);
    }
    return bytes;
}

struct ImageRow {
    const char* name;
    // Built on demand, so each row makes its own fresh image when the loop runs.
    std::function<std::string()> bytes;
    SelfRegistration expected;
};

TEST(SelfRegistrationTest, ReadsTheExportTableOfBothImageKinds) {
    const ImageRow rows[] = {
        {"PE32 control",
         [] {
             // The row names show the first flag chooses PE32+ over PE32 and the second chooses a
             // DLL over a program.
             return MinimalImage({false, true, kComServer});
         },
         SelfRegistration::Exported},
        {"PE32+ control",
         [] {
             return MinimalImage({true, true, kComServer});
         },
         SelfRegistration::Exported},
        {"only export",
         [] {
             return MinimalImage({false, true, {"DllRegisterServer"}});
         },
         SelfRegistration::Exported},
        {"other exports",
         [] {
             return MinimalImage({true, true, {"DllGetClassObject", "Twinkle"}});
         },
         SelfRegistration::NotExported},
        {"a longer name that starts alike",
         [] {
             // The name must match exactly; a longer export that merely starts with
             // "DllRegisterServer" does not count.
             return MinimalImage({false, true, {"DllRegisterServerEx"}});
         },
         SelfRegistration::NotExported},
        {"no export table",
         [] {
             return MinimalImage({true, true, {}});
         },
         SelfRegistration::NotExported},
        {"program, not DLL",
         [] {
             return MinimalImage({false, false, kComServer});
         },
         SelfRegistration::NotDll},
        {"text", [] { return std::string("<html>not a control</html>"); },
         SelfRegistration::NotWindowsProgram},
        {"empty file", [] { return std::string(); }, SelfRegistration::NotWindowsProgram},
        {"DOS program without PE header",
         [] {
             // Keeping only the first 0x40 bytes leaves no PE header, so the file is judged not a
             // Windows program rather than damaged.
             return MinimalImage({false, true, kComServer}).substr(0, 0x40);
         },
         SelfRegistration::NotWindowsProgram},
        {"cut after the headers",
         [] {
             // Cut at 0x200, the headers still read but what follows is gone, which is reported as
             // Damaged.
             return MinimalImage({false, true, kComServer}).substr(0, 0x200);
         },
         SelfRegistration::Damaged},
        {"name table outside every section",
         [] {
             // Only the name-table address changes, so Damaged here comes from that address lying
             // outside every section.
             return WithNamesAddress(MinimalImage({false, true, kComServer}), 0x9000);
         },
         SelfRegistration::Damaged},
        {"cut inside the export table",
         [] {
             return MinimalImage({true, true, kComServer}).substr(0, 0x200 + 48);
         },
         SelfRegistration::Damaged},
    };
    test::TempFolder folder;
    for (const ImageRow& row : rows) {
        // Every row overwrites the same file, so each check sees only its own row's bytes.
        const std::string sPath = folder / "control.ocx";
        test::WriteTextFile(sPath, row.bytes());
        EXPECT_EQ(ReadSelfRegistration(ReadableFile(sPath)), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace glimforge
