#pragma once

#include <string>
#include <vector>

namespace glimforge::test {

// The bytes of a small but well-formed Windows image: headers, one section holding the
// export table of the named exports (none: no export table), and nothing to run.
struct ImageShape {
    bool b64Bit = false;  // PE32+ rather than PE32
    bool bDll = true;     // the DLL flag; an EXE without it
    std::vector<std::string> exports;
};

std::string MinimalImage(const ImageShape& shape);

// Where the export directory's address of the name pointer table lies in such an image.
constexpr size_t kNamesAddressOffset = 0x200 + 32;

}  // namespace glimforge::test
