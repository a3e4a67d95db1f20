#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/preflight/PageReferences.h"

namespace glimforge::test {

// Every reference of a page, with the base it is read against, and what was not read.
struct PageReferenceList : ReferenceListener {
    void Reference(const PageReference& reference, const BaseAddress& base) override {
        references.push_back(reference);
        bases.push_back(base);
    }
    void NotRead(unsigned iLine, const std::string& sWhy) override {
        notRead.emplace_back(iLine, sWhy);
    }

    std::vector<PageReference> references;
    std::vector<BaseAddress> bases;
    std::vector<std::pair<unsigned, std::string>> notRead;
};

inline PageReferenceList ReferencesInPage(std::string sPage,
                                          MarkupKind kind = MarkupKind::HtmlPage) {
    PageReferenceList list;
    ReadPageReferences(sPage, kind, BaseAddress(), list);
    return list;
}

}  // namespace glimforge::test
