#pragma once

#include <cstdint>
#include <string>

namespace glimforge {

// The seven pages of the wizard, numbered as the author counts them.
enum class Page : std::int16_t { Name = 1, Destination, Dependencies, Content, Screens, Closing, Finish };

constexpr Page kFirstPage = Page::Name;
constexpr Page kLastPage = Page::Finish;
constexpr int kPageCount = 7;

constexpr int PageNumberOf(Page page) {
    return static_cast<int>(page);
}

constexpr Page NextPage(Page page) {
    return page == kLastPage ? page : static_cast<Page>(PageNumberOf(page) + 1);
}

constexpr Page PreviousPage(Page page) {
    return page == kFirstPage ? page : static_cast<Page>(PageNumberOf(page) - 1);
}

struct PageText {
    std::string title;
    std::string tips;  // lead, CR LF CR LF, question; page 7 has one sentence
};

PageText PageTextOf(Page page);

struct ButtonStates {
    bool back;
    bool next;
    bool finish;
};

ButtonStates ButtonStatesOf(Page page);

}  // namespace glimforge
