#include "core/preflight/StyleReferences.h"

#include <vector>

#include "core/preflight/CheckLimits.h"
#include "core/preflight/CssTokenizer.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

// What a '(', '[' or '{' opened, for the one that closes it. A url( with a string is an
// address only when the string comes first: what follows a string a line break cut off is
// no address.
enum class Opened : unsigned char {
    Parenthesis,
    Square,
    Curly,
    UrlFunction,
    UrlFunctionArgued,
    ImageSet,
};

// The at-rule whose prelude (up to its ';' or block) is being read.
enum class Prelude { None, Import, LayerStatement, Other };

class StyleReader {
public:
    StyleReader(StyleForm form, const std::function<void(const StyleReference&)>& found)
        : m_form(form), m_found(found), m_bImportsAllowed(form == StyleForm::Sheet) {}

    void Token(const CssToken& token) {
        const bool bFirstInUrl = !m_open.empty() && m_open.back() == Opened::UrlFunction &&
                                 token.type != CssTokenType::Whitespace;
        if (bFirstInUrl) {
            m_open.back() = Opened::UrlFunctionArgued;
        }
        if (AtTheTop() && m_prelude == Prelude::None && !m_bQualifiedPrelude &&
            StartsStyleRule(token.type)) {
            m_bQualifiedPrelude = true;  // a style rule's selector: no @import after it
            m_bImportsAllowed = false;
        }
        switch (token.type) {
            case CssTokenType::AtKeyword:
                AtRule(LowerAscii(token.value));
                break;
            case CssTokenType::Semicolon:
                if (m_prelude != Prelude::None && m_open.size() == m_iPreludeDepth) {
                    m_prelude = Prelude::None;
                }
                break;
            case CssTokenType::OpenCurly:
                Block();
                m_open.push_back(Opened::Curly);
                break;
            case CssTokenType::OpenParen:
                m_open.push_back(Opened::Parenthesis);
                break;
            case CssTokenType::OpenSquare:
                m_open.push_back(Opened::Square);
                break;
            case CssTokenType::Function:
                m_open.push_back(FunctionKind(token.value));
                break;
            case CssTokenType::CloseParen:
                Close(Opened::Parenthesis);
                break;
            case CssTokenType::CloseSquare:
                Close(Opened::Square);
                break;
            case CssTokenType::CloseCurly:
                Close(Opened::Curly);
                break;
            case CssTokenType::Url:
                if (UrlCounts()) {
                    m_found({token.value, token.offset, token.cut});
                }
                break;
            case CssTokenType::String:
                if (StringCounts(bFirstInUrl)) {
                    m_found({token.value, token.offset + 1, token.cut});  // past the quote
                }
                break;
            default:
                break;
        }
    }

private:
    // At the sheet's top, where rules stand (a style attribute holds declarations only).
    bool AtTheTop() const { return m_form == StyleForm::Sheet && m_open.empty(); }

    // At a sheet's top, anything but an at-rule or blanks starts a style rule.
    static bool StartsStyleRule(CssTokenType type) {
        return type != CssTokenType::Whitespace && type != CssTokenType::MarkupComment &&
               type != CssTokenType::AtKeyword && type != CssTokenType::End;
    }

    static Opened FunctionKind(const std::string& sName) {
        const std::string sLower = LowerAscii(sName);
        if (sLower == "url") {
            return Opened::UrlFunction;
        }
        return sLower == "image-set" || sLower == "-webkit-image-set" ? Opened::ImageSet
                                                                      : Opened::Parenthesis;
    }

    void AtRule(const std::string& sName) {
        if (m_prelude != Prelude::None || m_bQualifiedPrelude) {
            return;  // a word inside another rule's prelude
        }
        m_iPreludeDepth = m_open.size();
        if (!AtTheTop()) {
            m_prelude = Prelude::Other;  // an @import in a block or a style attribute counts not
            return;
        }
        if (sName == "import") {
            m_prelude = m_bImportsAllowed ? Prelude::Import : Prelude::Other;
        } else if (sName == "layer") {
            m_prelude = Prelude::LayerStatement;  // a statement, unless a block follows
        } else {
            m_prelude = Prelude::Other;
            m_bImportsAllowed = m_bImportsAllowed && sName == "charset";
        }
    }

    // A '{' opens a block: the body of the rule whose prelude was read.
    void Block() {
        if (m_prelude != Prelude::None && m_open.size() == m_iPreludeDepth) {
            m_bImportsAllowed = m_bImportsAllowed && !AtTheTop();
            m_prelude = Prelude::None;
        } else if (m_bQualifiedPrelude && m_open.empty()) {
            m_bQualifiedPrelude = false;
        }
    }

    void Close(Opened opened) {
        const bool bMatches =
            !m_open.empty() &&
            (m_open.back() == opened ||
             (opened == Opened::Parenthesis &&
              (m_open.back() == Opened::UrlFunction || m_open.back() == Opened::UrlFunctionArgued ||
               m_open.back() == Opened::ImageSet)));
        if (!bMatches) {
            return;  // a stray closer is one more token of what it stands in
        }
        m_open.pop_back();
        if (m_prelude != Prelude::None && m_open.size() < m_iPreludeDepth) {
            m_prelude = Prelude::None;  // the block that held the at-rule closed
        }
    }

    bool InImportAt(size_t iDepth) const {
        return m_prelude == Prelude::Import && m_open.size() == m_iPreludeDepth + iDepth;
    }

    // A url(...) loads its file in a declaration and in an @import that counts; in the prelude
    // of another at-rule (@namespace, @media) or a selector it loads nothing.
    bool UrlCounts() const {
        if (m_prelude != Prelude::None) {
            return InImportAt(0);
        }
        return !m_bQualifiedPrelude;
    }

    // bFirstInUrl: the string comes first in a url(.
    bool StringCounts(bool bFirstInUrl) const {
        if (m_open.empty()) {
            return InImportAt(0);
        }
        const bool bAddress = bFirstInUrl;
        if (m_prelude != Prelude::None) {
            return bAddress && InImportAt(1);
        }
        return !m_bQualifiedPrelude && (bAddress || m_open.back() == Opened::ImageSet);
    }

    StyleForm m_form;
    const std::function<void(const StyleReference&)>& m_found;
    std::vector<Opened> m_open;
    bool m_bImportsAllowed;
    bool m_bQualifiedPrelude = false;
    Prelude m_prelude = Prelude::None;
    size_t m_iPreludeDepth = 0;
};

}  // namespace

void ReadStyleReferences(std::string_view css, StyleForm form,
                         const std::function<void(const StyleReference&)>& found) {
    CssTokenizer tokenizer(css, kLongestReference);
    StyleReader reader(form, found);
    CssToken token;
    do {
        tokenizer.Next(token);
        reader.Token(token);
    } while (token.type != CssTokenType::End);
}

}  // namespace glimforge
