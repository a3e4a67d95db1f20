#pragma once

#include <cstdint>
#include <string>

namespace glimforge {

// An exclusive hold on a folder for one program run, so that two runs never write into
// one folder at once. The system lets it go when the holder ends, a killed one too, and
// it puts nothing into the folder: flock on a descriptor of the folder here, and on
// Windows a system-wide semaphore named after the folder's identity.
class FolderLock {
public:
    enum class Outcome {
        Taken,          // this object holds the folder
        HeldElsewhere,  // another holder has it, in this process or another
        Failed,         // the folder could not be opened: the reason says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting; sReason is the system's reason when it Failed.
    Outcome Take(const std::string& sFolder, std::string& sReason);

private:
    void Release();

    static constexpr std::intptr_t kNotHeld = -1;
    // What the system holds for the lock: the folder's descriptor here, the semaphore's
    // handle on Windows.
    std::intptr_t m_iHold = kNotHeld;
};

}  // namespace glimforge
