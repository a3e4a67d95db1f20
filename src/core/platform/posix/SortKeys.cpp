#include "core/platform/SortKeys.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstring>
#include <memory>

namespace glimforge {

namespace {

// ICU's collation for the user's locale, letters and accents counting, case not.
class Collator {
public:
    Collator() : m_collator(ucol_open(UserLocale(), &m_status)) {
        if (U_SUCCESS(m_status)) {
            ucol_setStrength(m_collator.get(), UCOL_SECONDARY);
        }
    }

    // Empty for every text when there is no collation data.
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

}  // namespace

std::vector<std::string> SortKeysOf(const std::vector<std::string>& texts) {
    const Collator collator;
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& sText : texts) {
        keys.push_back(collator.KeyOf(sText));
    }
    return keys;
}

}  // namespace glimforge
