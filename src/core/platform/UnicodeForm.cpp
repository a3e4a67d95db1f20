#include "core/platform/UnicodeForm.h"

namespace glimforge {

namespace {

struct FormMark {
    const char* bytes;  // what the form's first bytes are
    std::size_t length;
    const char* form;
};

// The marks of UTF-32 first: UTF-32's little-endian mark begins as UTF-16's does. Without
// a mark, an ASCII character is its byte with one zero byte (UTF-16) or three beside it.
const FormMark kForms[] = {
    {"\xFF\xFE\0\0", 4, "UTF-32 (little-endian, with a byte-order mark)"},
    {"\0\0\xFE\xFF", 4, "UTF-32 (big-endian, with a byte-order mark)"},
    {"\xFF\xFE", 2, "UTF-16 (little-endian, with a byte-order mark)"},
    {"\xFE\xFF", 2, "UTF-16 (big-endian, with a byte-order mark)"},
};

bool IsZero(const std::string& bytes, std::size_t i) {
    return bytes[i] == '\0';
}

}  // namespace

std::string WideUnicodeForm(const std::string& bytes) {
    for (const FormMark& mark : kForms) {
        if (bytes.compare(0, mark.length, mark.bytes, mark.length) == 0) {
            return mark.form;
        }
    }
    if (bytes.size() < 4) {
        return {};
    }
    const bool zero[4] = {IsZero(bytes, 0), IsZero(bytes, 1), IsZero(bytes, 2), IsZero(bytes, 3)};
    if (zero[0] && zero[1] && zero[2] && !zero[3]) {
        return "UTF-32 (big-endian, without a byte-order mark)";
    }
    if (!zero[0] && zero[1] && zero[2] && zero[3]) {
        return "UTF-32 (little-endian, without a byte-order mark)";
    }
    if (zero[0] && !zero[1] && zero[2] && !zero[3]) {
        return "UTF-16 (big-endian, without a byte-order mark)";
    }
    if (!zero[0] && zero[1] && !zero[2] && zero[3]) {
        return "UTF-16 (little-endian, without a byte-order mark)";
    }
    return {};
}

}  // namespace glimforge
