#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/preflight/BaseAddress.h"
#include "core/preflight/MarkupTokenizer.h"
#include "core/preflight/PageReferences.h"
#include "core/preflight/StyleReferences.h"

namespace glimforge {

// Takes a page's start tags and style sheets in the page's order and tells the listener
// each file and address they name, with the base it is read against.
class PageReferenceCollector : public MarkupListener {
public:
    // A page in a srcdoc attribute is read with readSrcdoc.
    PageReferenceCollector(ReferenceListener& listener, const BaseAddress& base,
                           PageReader readSrcdoc);

    bool WantsAttribute(std::string_view name) const override;
    void StartTag(const MarkupStartTag& tag) override;
    void StyleText(const StyleSheetText& sheet) override;

private:
    // The collector of the page in a srcdoc attribute of the page holder reads.
    PageReferenceCollector(const PageReferenceCollector& holder, const MarkupAttribute& srcdoc);

    void Add(std::string sText, unsigned iLine, bool bCut = false);
    void AddUpTo(std::string sText, unsigned iLine, bool bCut, unsigned iLastLine);
    unsigned LastLineOf(const MarkupAttribute& attribute) const;
    bool AlreadyOnTheElement(const std::string& sTag, const std::string& sAttribute);
    void Attribute(const MarkupStartTag& tag, const MarkupAttribute& attribute);
    void AttributeReference(const MarkupAttribute& attribute);
    void SourceSet(const MarkupAttribute& attribute);
    void Style(const StyleSheetText& sheet, StyleForm form, unsigned iLastLine);
    void Base(const MarkupStartTag& tag);
    void Srcdoc(const MarkupAttribute& attribute);
    void Param(const MarkupStartTag& tag);
    void Refresh(const MarkupStartTag& tag);

    ReferenceListener& m_listener;
    PageReader m_readSrcdoc;
    BaseAddress m_before;  // what the page's <base href> is read against
    BaseAddress m_base;    // what its references are read against
    bool m_bBaseSet = false;
    unsigned m_iLinesBefore = 0;     // of the page holding a srcdoc page, before its attribute
    unsigned m_iLastLine;            // of the page, or of the srcdoc attribute that holds it
    int m_iDepth = 0;                // of srcdoc pages holding this one
    std::size_t m_iSrcdocBytes = 0;  // the srcdoc pages held in memory, with the holders'
    std::size_t* m_pSrcdocBytes;     // the count of the outermost page
    std::vector<std::string> m_htmlAttributes;
    std::vector<std::string> m_bodyAttributes;
};

}  // namespace glimforge
