#include "core/platform/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/platform/Failure.h"

namespace glimforge {

namespace {

bool IsDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// The text without the characters the reading passes over.
std::string WithoutSpacing(const std::string& sTyped) {
    std::string text;
    for (const char character : sTyped) {
        if (character != ' ' && character != '\t' && character != '\n') {
            text += character;
        }
    }
    return text;
}

size_t SkipDigits(const std::string& sText, size_t i) {
    while (i < sText.size() && IsDigit(sText[i])) {
        ++i;
    }
    return i;
}

size_t SkipSign(const std::string& sText, size_t i) {
    return i < sText.size() && (sText[i] == '+' || sText[i] == '-') ? i + 1 : i;
}

// How many characters at the start form a decimal number; 0 when none do.
size_t LeadingNumberLength(const std::string& sText) {
    const size_t integerStart = SkipSign(sText, 0);
    size_t end = SkipDigits(sText, integerStart);
    bool bHasDigits = end > integerStart;
    if (end < sText.size() && sText[end] == '.') {
        const size_t fractionEnd = SkipDigits(sText, end + 1);
        bHasDigits = bHasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!bHasDigits) {
        return 0;
    }
    if (end < sText.size() && (sText[end] == 'e' || sText[end] == 'E')) {
        const size_t exponentStart = SkipSign(sText, end + 1);
        const size_t exponentEnd = SkipDigits(sText, exponentStart);
        if (exponentEnd > exponentStart) {
            end = exponentEnd;  // an "e" without digits is no exponent
        }
    }
    return end;
}

// The power of ten of the number's first significant digit, e.g. 2 for "390" and -3 for
// "0.0012e0"; the exponent saturates, so that no count of digits overflows.
long long DecimalPower(const std::string& sNumber) {
    size_t i = SkipSign(sNumber, 0);
    long long iPower = 0;
    bool bSignificant = false;
    for (; i < sNumber.size() && IsDigit(sNumber[i]); ++i) {
        bSignificant = bSignificant || sNumber[i] != '0';
        iPower += bSignificant ? 1 : 0;
    }
    --iPower;  // "390": three digits, the first at 10^2
    if (!bSignificant && i < sNumber.size() && sNumber[i] == '.') {
        for (++i; i < sNumber.size() && sNumber[i] == '0'; ++i) {
            --iPower;
        }
    }
    const size_t exponent = sNumber.find_first_of("eE");
    if (exponent == std::string::npos) {
        return iPower;
    }
    const bool bNegative = sNumber[exponent + 1] == '-';
    long long iExponent = 0;
    for (size_t k = SkipSign(sNumber, exponent + 1); k < sNumber.size(); ++k) {
        iExponent = std::min<long long>(iExponent * 10 + (sNumber[k] - '0'), 1'000'000'000);
    }
    return iPower + (bNegative ? -iExponent : iExponent);
}

std::string TooLargeMessage(const std::string& sTyped) {
    const std::string sText = WithoutSpacing(sTyped);
    return "The number " + sText.substr(0, LeadingNumberLength(sText)) + " in \"" + sTyped +
           "\" is beyond what a window size can be. Enter a size in pixels.";
}

}  // namespace

std::optional<double> NumberOfText(const std::string& sTyped) {
    const std::string sText = WithoutSpacing(sTyped);
    const size_t length = LeadingNumberLength(sText);
    // from_chars takes no "+", and reads the decimal point whatever the locale.
    const size_t start = length > 0 && sText[0] == '+' ? 1 : 0;
    double number = 0;
    if (length > 0 && std::from_chars(sText.data() + start, sText.data() + length, number).ec ==
                          std::errc::result_out_of_range) {
        if (DecimalPower(sText.substr(0, length)) > 0) {
            return std::nullopt;
        }
        number = 0;
    }
    return number;
}

std::string NumberTextProblem(const std::string& sTyped) {
    return NumberOfText(sTyped) ? std::string() : TooLargeMessage(sTyped);
}

std::string NumberText(const std::string& sTyped, const std::string& sDecimalSeparator) {
    const std::optional<double> leading = NumberOfText(sTyped);
    if (!leading) {
        throw Failure(TooLargeMessage(sTyped));
    }
    // Adding zero turns -0 into 0, which is how a size of nought is written.
    const double number = *leading + 0.0;
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::general, 15);
    std::string text;
    for (const char* character = buffer; character != written.ptr; ++character) {
        if (*character == '.') {
            text += sDecimalSeparator;
        } else {
            text += *character == 'e' ? 'E' : *character;
        }
    }
    return text;
}

}  // namespace glimforge
