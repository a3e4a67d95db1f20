// The file-name splitters on any text: the name part of a path holds no separator and ends
// it, and a name that Windows and the code page can hold stays inside the package.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/content/ContentFileRule.h"
#include "core/content/FileNameOnly.h"
#include "core/generator/PackageLayout.h"
#include "core/platform/NativePath.h"
#include "core/platform/WindowsFileName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sPath(reinterpret_cast<const char*>(data), size);
    const std::string sName = glimforge::FileNameOnly(sPath);
    FUZZ_CHECK(sName.find('\\') == std::string::npos);
    FUZZ_CHECK(sPath.size() >= sName.size() &&
               sPath.compare(sPath.size() - sName.size(), sName.size(), sName) == 0);

    const bool bWindowsName = glimforge::WindowsFileNameProblem(sPath).empty();
    FUZZ_CHECK(!bWindowsName || glimforge::IsSingleName(sPath));
    if (glimforge::ContentFileNameProblem(sPath).empty()) {
        FUZZ_CHECK(bWindowsName);
        const std::string sInPackage = glimforge::PathInPackage("package/", {"support", sPath});
        FUZZ_CHECK(sInPackage.compare(0, 16, "package/support/") == 0 ||
                   sInPackage.compare(0, 16, "package/support\\") == 0);
    }
    return 0;
}
