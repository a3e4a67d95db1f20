#include "core/generator/PackageLayout.h"

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"

namespace glimforge {

std::string PathInPackage(const std::string& sPackageDirectory, std::initializer_list<std::string> names) {
    std::string sPath = sPackageDirectory;
    bool bFirst = true;
    for (const std::string& sName : names) {
        if (!IsSingleName(sName)) {
            throw Failure("\"" + sName + "\" cannot be a file name in the package: a name must not be empty, "
                          "\".\" or \"..\", nor hold a folder separator. Choose another name.");
        }
        if (!bFirst) {
            sPath += kPathSeparator;
        }
        sPath += sName;
        bFirst = false;
    }
    return sPath;
}

}  // namespace glimforge
