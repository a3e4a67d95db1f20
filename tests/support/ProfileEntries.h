#pragma once

#include <string>
#include <vector>

#include "core/profile/ProfileFile.h"

namespace glimforge::test {

// One profile-string write of a test's table.
struct ProfileEntry {
    const char* section;
    const char* key;
    const char* value;
};

// The writes, in order, as one step of the generation run makes them.
inline void WriteEntriesInOneStep(const std::string& sPath, const std::vector<ProfileEntry>& entries) {
    WriteProfileEntries(sPath, [&](ProfileFile& file) {
        for (const ProfileEntry& entry : entries) {
            file.SetEntry(entry.section, entry.key, entry.value);
        }
    });
}

}  // namespace glimforge::test
