#pragma once

#include <string>
#include <unordered_set>

#include "core/content/ContentFileRule.h"
#include "core/preflight/Finding.h"
#include "core/preflight/PageReferences.h"
#include "core/preflight/ReferenceTarget.h"

namespace glimforge {

// The findings of the references of one listed file (a page, a style sheet or a drawing),
// sent to the sink as they are found, one for each address however often the file repeats
// it. The file's own path tells whether a missing file lies beside it on the author's
// computer, which decides the advice.
class ReferenceFindings : public ReferenceListener {
public:
    // sFileKind names the file in the advice: "page", "style sheet", "drawing".
    ReferenceFindings(const std::string& sFilePath, const std::string& sFileKind,
                      const ContentNameIndex& listed, const FindingSink& sink);

    void Reference(const PageReference& reference, const BaseAddress& base) override;
    void NotRead(unsigned iLine, const std::string& sWhy) override;

private:
    std::string Advice(const ReferenceTarget& target, bool bCut) const;
    std::string MissingAdvice(const ReferenceTarget& target) const;

    const std::string m_sFileName;
    const std::string m_sFolder;  // where the file lies on the author's computer
    const std::string m_sFileKind;
    const ContentNameIndex& m_listed;
    const FindingSink& m_sink;
    std::unordered_set<std::string>
        m_told;  // addresses told of, with the base they were read against
};

}  // namespace glimforge
