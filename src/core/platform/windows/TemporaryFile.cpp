#include "core/platform/TemporaryFile.h"

#include <windows.h>

#include <algorithm>
#include <exception>

#include "core/platform/CopyFailure.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/TemporaryName.h"
#include "core/platform/windows/WindowsError.h"

namespace glimforge {

namespace {

bool IsNameTaken(DWORD error) {
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

bool IsLink(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

DWORD WriteAll(HANDLE file, const std::string& bytes) {
    for (size_t iDone = 0; iDone < bytes.size();) {
        const DWORD iChunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - iDone, 1u << 30));
        DWORD iWritten = 0;
        if (!WriteFile(file, bytes.data() + iDone, iChunk, &iWritten, nullptr)) {
            return GetLastError();
        }
        iDone += iWritten;
    }
    return 0;
}

// Makes the file by an exclusive create and writes the bytes; answers 0 or the error,
// with the file removed again unless the name was taken.
DWORD WriteNewFile(const std::filesystem::path& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    DWORD error = WriteAll(file, bytes);
    if (!CloseHandle(file) && error == 0) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileW(path.c_str());
    }
    return error;
}

// What the system's copy has told so far, for the bytes it has yet to tell.
struct CopyUnderWay {
    explicit CopyUnderWay(const CopyListener& listener) : copied(listener) {}

    const CopyListener& copied;
    std::uintmax_t iHeard = 0;
    std::exception_ptr failure;  // of the listener: it must not pass through the system's copy

    void Hear(std::uintmax_t iTransferred) {
        if (iTransferred > iHeard && copied) {
            copied(iTransferred - iHeard);
        }
        iHeard = std::max(iHeard, iTransferred);
    }
};

DWORD CALLBACK HearCopyProgress(LARGE_INTEGER, LARGE_INTEGER transferred, LARGE_INTEGER,
                                LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE, LPVOID data) {
    auto& copy = *static_cast<CopyUnderWay*>(data);
    try {
        copy.Hear(static_cast<std::uintmax_t>(transferred.QuadPart));
        return PROGRESS_CONTINUE;
    } catch (...) {
        copy.failure = std::current_exception();
        return PROGRESS_CANCEL;
    }
}

}  // namespace

TemporaryFile TemporaryFile::Holding(const std::string& sFolder, const std::string& bytes) {
    DWORD error = 0;
    std::filesystem::path path =
        MakeUnderTemporaryName(ToNativePath(sFolder), [&](const std::filesystem::path& tried) {
            error = WriteNewFile(tried, bytes);
            return !IsNameTaken(error);
        });
    if (error != 0) {
        throw Failure(WindowsErrorText(error), static_cast<int>(error));
    }
    return TemporaryFile(std::move(path), bytes.size());
}

TemporaryFile TemporaryFile::CopyOf(const std::string& sSource, const std::string& sTarget,
                                    const CopyListener& copied) {
    if (const std::string sReason = NotAFileReason(sSource, 0); !sReason.empty()) {
        throw SourceRefusal(sSource, sReason, ERROR_FILE_NOT_FOUND);
    }
    const std::filesystem::path source = ToNativePath(sSource);
    CopyUnderWay copy(copied);
    DWORD error = 0;
    // The system's own copy, which tells its progress as it goes; it fails rather than
    // replace a file of that name.
    std::filesystem::path path = MakeUnderTemporaryName(
        ToNativePath(sTarget).parent_path(), [&](const std::filesystem::path& tried) {
            const bool bCopied = CopyFileExW(source.c_str(), tried.c_str(), HearCopyProgress, &copy,
                                             nullptr, COPY_FILE_FAIL_IF_EXISTS);
            error = bCopied ? 0 : GetLastError();
            return !IsNameTaken(error);
        });
    if (copy.failure) {
        DeleteFileW(path.c_str());
        std::rethrow_exception(copy.failure);
    }
    if (error != 0) {
        throw CopyFailure(WindowsErrorText(error), static_cast<int>(error), sSource, sTarget);
    }
    TemporaryFile file(std::move(path), 0);
    // The copy's own size is what it wrote; should that not be readable, the copy is still
    // whole and counts the bytes the system told.
    file.m_iSize = SizeOfFile(FromNativePath(file.m_path)).value_or(copy.iHeard);
    copy.Hear(file.m_iSize);
    return file;
}

void TemporaryFile::PutInPlace(const std::string& sTarget) {
    const std::filesystem::path target = ToNativePath(sTarget);
    if (IsLink(target)) {
        throw Failure(kLinkRefusal);
    }
    if (!MoveFileExW(m_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        throw Failure(WindowsErrorText(error), static_cast<int>(error));
    }
    m_path.clear();
}

void TemporaryFile::Remove() {
    if (!m_path.empty()) {
        SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only copy goes too
        DeleteFileW(m_path.c_str());
        m_path.clear();
    }
}

}  // namespace glimforge
