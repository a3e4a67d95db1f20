/*
 * A move hands the hold over and leaves kNotHeld behind, so exactly one object releases it.
 */
#include "core/platform/FolderLock.h"

#include <utility>

namespace glimforge {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_iHold(std::exchange(other.m_iHold, kNotHeld)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Any hold of its own is dropped first.
        Release();
        m_iHold = std::exchange(other.m_iHold, kNotHeld);
    }
    return *this;
}

}  // namespace glimforge
