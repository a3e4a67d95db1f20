#include "core/platform/Collation.h"

#include <algorithm>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include "core/platform/NativePath.h"
#else
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstring>
#include <memory>
#endif

namespace glimforge {

namespace {

// Comparing two sort keys byte by byte gives the order of the system's comparison of
// their texts, so each text is converted and weighed once rather than in every comparison.
#ifdef _WIN32

class SortKeys {
public:
    std::string KeyOf(const std::string& sText) const {
        const std::wstring wide = ToNativePath(sText).wstring();
        const DWORD flags = LCMAP_SORTKEY | LINGUISTIC_IGNORECASE;  // CompareStringEx's order
        const int iLength =
            LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide.data(),
                          static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr, 0);
        std::string key(static_cast<size_t>(iLength), '\0');
        LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide.data(), static_cast<int>(wide.size()),
                      reinterpret_cast<LPWSTR>(key.data()), iLength, nullptr, nullptr, 0);
        return key;
    }
};

#else

class SortKeys {
public:
    SortKeys() : m_collator(ucol_open(UserLocale(), &m_status)) {
        if (U_SUCCESS(m_status)) {
            ucol_setStrength(m_collator.get(),
                             UCOL_SECONDARY);  // letters and accents count, case not
        }
    }

    // Empty for every text when there is no collation data: the order then stays as given.
    std::string KeyOf(const std::string& sText) const {
        if (U_FAILURE(m_status)) {
            return {};
        }
        const std::u16string utf16 = Utf16(sText);
        std::string key(64, '\0');
        for (;;) {
            const int32_t iLength = ucol_getSortKey(
                m_collator.get(), utf16.data(), static_cast<int32_t>(utf16.size()),
                reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
            const bool bFits = static_cast<size_t>(iLength) <= key.size();
            key.resize(static_cast<size_t>(iLength));
            if (bFits) {
                return key;
            }
        }
    }

private:
    // The user's locale; ICU falls back to its root order for one it lacks. The C locale,
    // which ICU names en_US_POSIX, orders by character codes, "Zebra" before "apple": the
    // root order stands in for it.
    static const char* UserLocale() {
        const char* sLocale = uloc_getDefault();
        return std::strcmp(sLocale, "en_US_POSIX") == 0 ? "" : sLocale;
    }

    struct Close {
        void operator()(UCollator* collator) const { ucol_close(collator); }
    };

    static std::u16string Utf16(const std::string& sText) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t iLength = 0;
        u_strFromUTF8WithSub(nullptr, 0, &iLength, sText.data(), static_cast<int32_t>(sText.size()),
                             0xFFFD, nullptr, &status);
        std::u16string utf16(static_cast<size_t>(iLength), u'\0');
        status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(utf16.data(), iLength, nullptr, sText.data(),
                             static_cast<int32_t>(sText.size()), 0xFFFD, nullptr, &status);
        return utf16;
    }

    UErrorCode m_status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, Close> m_collator;
};

#endif

}  // namespace

void SortAlphabetically(std::vector<std::string>& texts) {
    const SortKeys keys;
    std::vector<std::pair<std::string, size_t>> keyed;
    keyed.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        keyed.emplace_back(keys.KeyOf(texts[i]), i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const auto& entry : keyed) {
        sorted.push_back(std::move(texts[entry.second]));
    }
    texts = std::move(sorted);
}

}  // namespace glimforge
