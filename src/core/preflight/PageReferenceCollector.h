#pragma once

#include <string>
#include <vector>

#include "core/preflight/MarkupTokenizer.h"
#include "core/preflight/PageReferences.h"

namespace glimforge {

// Takes a page's start tags and style sheets in the page's order and keeps the files and
// addresses they name.
class PageReferenceCollector : public MarkupListener {
public:
    void StartTag(const MarkupStartTag& tag) override;
    void StyleText(const std::string& sCss, unsigned iLine) override;

    std::vector<PageReference> TakeReferences() { return std::move(m_references); }

private:
    void Add(const std::string& sText, unsigned iLine);
    bool AlreadyOnTheElement(const std::string& sTag, const std::string& sAttribute);
    void Attribute(const MarkupAttribute& attribute);
    void SourceSet(const std::string& sValue, unsigned iLine);
    void Param(const MarkupStartTag& tag);
    void Refresh(const MarkupStartTag& tag);

    std::vector<PageReference> m_references;
    std::vector<std::string> m_htmlAttributes;
    std::vector<std::string> m_bodyAttributes;
};

}  // namespace glimforge
