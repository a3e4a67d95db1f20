#pragma once

#include <cstdint>
#include <string>

namespace glimforge {

using PageNumber = std::int16_t;
constexpr PageNumber kFirstPage = 1;
constexpr PageNumber kLastPage = 7;

// The check that Next runs before it leaves a page.
enum class PageCheck { None, Name, Destination, StartupPage, Refuse };

struct PageText {
    std::string title;
    std::string tips;  // lead, CR LF CR LF, question; page 7 has one sentence
};

PageText PageTextOf(PageNumber iPage);
PageCheck PageCheckOf(PageNumber iPage);

struct ButtonStates {
    bool back;
    bool next;
    bool finish;
};

ButtonStates ButtonStatesOf(PageNumber iPage);

}  // namespace glimforge
