// The catalogue reader on any bytes, and the round trip of what it reads: every record the
// writer accepts reads back from the writer's line as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/content/DependencyCatalogueReader.h"
#include "core/content/DependencyCatalogueWriter.h"
#include "core/platform/Failure.h"

using glimforge::DependencyCatalogueReader;
using glimforge::DependencyCatalogueWriter;
using glimforge::DependencyRecord;
using glimforge::Failure;

namespace {

void CheckRoundTrip(const DependencyRecord& record) {
    std::string sLine;
    try {
        sLine = DependencyCatalogueWriter("dependencies.txt").Line(record);
    } catch (const Failure&) {
        return;  // a value the catalogue cannot carry is refused, not written
    }
    DependencyCatalogueReader readBack("dependencies.txt", sLine);
    FUZZ_CHECK(!readBack.AtEnd());
    FUZZ_CHECK(readBack.ReadRecord() == record);
    FUZZ_CHECK(readBack.AtEnd());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        DependencyCatalogueReader catalogue("dependencies.txt",
                                            std::string(reinterpret_cast<const char*>(data), size));
        while (!catalogue.AtEnd()) {
            CheckRoundTrip(catalogue.ReadRecord());
        }
    } catch (const Failure&) {
        // a line that is not a record: reported with its number
    }
    return 0;
}
