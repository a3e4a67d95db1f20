#include "core/platform/FolderWriteProbe.h"

#include "core/platform/Failure.h"
#include "core/platform/TemporaryFile.h"

namespace glimforge {

std::string WriteProblemIn(const std::string& sFolder) {
    try {
        TemporaryFile::Holding(sFolder, {});  // removed again as the object goes
        return {};
    } catch (const Failure& failure) {
        return failure.Description();
    }
}

}  // namespace glimforge
