#include "core/answers/AnswersFields.h"

#include <algorithm>
#include <set>

#include "core/answers/AnswersFormat.h"
#include "core/platform/Failure.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

using Kind = AnswersJson::value_t;

std::string FieldPath(const std::string& sGroupPath, const std::string& sName) {
    return sGroupPath.empty() ? sName : sGroupPath + "." + sName;
}

std::string KindPhrase(Kind kind) {
    switch (kind) {
        case Kind::string:
            return "text in double quotes";
        case Kind::boolean:
            return "true or false";
        case Kind::array:
            return "a list in square brackets";
        case Kind::object:
            return "a group of fields in braces";
        case Kind::null:
            return "null";
        case Kind::number_integer:
        case Kind::number_unsigned:
            return "a whole number";
        default:
            return "a number with a fraction";
    }
}

// The parser's own words, without its exception tag.
std::string ParserMessage(const std::string& sWhat) {
    const auto tagEnd = sWhat.find("] ");
    return tagEnd == std::string::npos ? sWhat : sWhat.substr(tagEnd + 2);
}

// The parsed JSON as nlohmann's own builder makes it, but a group that gives a field twice
// is refused, where that builder would silently keep one of them. A parser callback could
// see the names too, but the callback parser scans the enclosing list after every group it
// ends: a long content list would take time with the square of its length. The member
// names are those the parser calls.
class FieldsGivenOnceBuilder {
public:
    FieldsGivenOnceBuilder(AnswersJson& parsed, const AnswersFields& fields)
        : m_builder(parsed), m_fields(fields) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool bValue) { return m_builder.boolean(bValue); }
    bool number_integer(AnswersJson::number_integer_t iValue) {
        return m_builder.number_integer(iValue);
    }
    bool number_unsigned(AnswersJson::number_unsigned_t uValue) {
        return m_builder.number_unsigned(uValue);
    }
    bool number_float(AnswersJson::number_float_t dValue, const std::string& sText) {
        return m_builder.number_float(dValue, sText);
    }
    bool string(std::string& sValue) { return m_builder.string(sValue); }
    bool binary(AnswersJson::binary_t& value) { return m_builder.binary(value); }
    bool start_array(std::size_t iSize) { return m_builder.start_array(iSize); }
    bool end_array() { return m_builder.end_array(); }

    bool start_object(std::size_t iSize) {
        m_namesOfOpenGroups.emplace_back();
        return m_builder.start_object(iSize);
    }
    bool key(std::string& sName) {
        if (!m_namesOfOpenGroups.back().insert(sName).second) {
            m_fields.Refuse("gives the field " + Quoted(sName) +
                            " twice in one group. Keep the one you mean and remove the other.");
        }
        return m_builder.key(sName);
    }
    bool end_object() {
        m_namesOfOpenGroups.pop_back();
        return m_builder.end_object();
    }

    // Throws the parser's error, as nlohmann's own parse does.
    template <class Error>
    bool parse_error(std::size_t iPosition, const std::string& sToken, const Error& error) {
        return m_builder.parse_error(iPosition, sToken, error);
    }

private:
    nlohmann::detail::json_sax_dom_parser<AnswersJson> m_builder;
    const AnswersFields& m_fields;
    std::vector<std::set<std::string>> m_namesOfOpenGroups;
};

}  // namespace

std::string AnswersFileRefusal(const std::string& sFile, const std::string& sProblem) {
    return "The answers file " + Quoted(sFile) + " " + sProblem;
}

std::string ElementPath(const std::string& sList, size_t iElement) {
    return sList + "[" + std::to_string(iElement) + "]";
}

std::string ContentPathField(size_t iFile) {
    return ElementPath(AnswersField::kContentFiles, iFile) + "." + AnswersField::kPath;
}

AnswersJson AnswersFields::Parse(const std::string& sText) const {
    AnswersJson parsed;
    FieldsGivenOnceBuilder builder(parsed, *this);
    try {
        AnswersJson::sax_parse(sText, &builder);
        return parsed;
    } catch (const AnswersJson::parse_error& error) {
        Refuse("is not valid JSON (" + ParserMessage(error.what()) +
               "). Mend it, or save the answers again from the wizard's last page.");
    } catch (const AnswersJson::exception& error) {
        // A number beyond what a double holds, such as 1e400: no field takes one.
        Refuse("holds a value that cannot be read (" + ParserMessage(error.what()) +
               "). No field of an answers file takes it: mend it, or save the answers again "
               "from the wizard's last page.");
    }
}

void AnswersFields::CheckFieldNames(const AnswersJson& group, const std::string& sGroupPath,
                                    const std::vector<const char*>& names) const {
    CheckKind(group, sGroupPath, Kind::object);
    for (const auto& field : group.items()) {
        const bool bKnown = std::any_of(names.begin(), names.end(),
                                        [&](const char* sName) { return field.key() == sName; });
        if (!bKnown) {
            Refuse("has the field " + Quoted(FieldPath(sGroupPath, field.key())) +
                   ", which answers files do not have. Remove it, or correct its name.");
        }
    }
}

std::string AnswersFields::Text(const AnswersJson& group, const std::string& sGroupPath,
                                const char* sName) const {
    return Field(group, sGroupPath, sName, Kind::string).get<std::string>();
}

const AnswersJson& AnswersFields::WholeNumber(const AnswersJson& group,
                                              const std::string& sGroupPath,
                                              const char* sName) const {
    return Field(group, sGroupPath, sName, Kind::number_integer);
}

bool AnswersFields::Truth(const AnswersJson& group, const std::string& sGroupPath,
                          const char* sName) const {
    return Field(group, sGroupPath, sName, Kind::boolean).get<bool>();
}

std::vector<std::string> AnswersFields::TextList(const AnswersJson& group,
                                                 const std::string& sGroupPath,
                                                 const char* sName) const {
    const AnswersJson& list = List(group, sGroupPath, sName);
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsOfKind(list[i], Kind::string)) {
            RefuseKind(list[i], ElementPath(FieldPath(sGroupPath, sName), i), Kind::string);
        }
        texts.push_back(list[i].get<std::string>());
    }
    return texts;
}

const AnswersJson& AnswersFields::List(const AnswersJson& group, const std::string& sGroupPath,
                                       const char* sName) const {
    return Field(group, sGroupPath, sName, Kind::array);
}

const AnswersJson& AnswersFields::Group(const AnswersJson& group, const std::string& sGroupPath,
                                        const char* sName) const {
    return Field(group, sGroupPath, sName, Kind::object);
}

void AnswersFields::Refuse(const std::string& sProblem) const {
    throw Failure(AnswersFileRefusal(m_sFile, sProblem));
}

const AnswersJson& AnswersFields::Field(const AnswersJson& group, const std::string& sGroupPath,
                                        const char* sName, Kind kind) const {
    // The path is formed only for a refusal: the fields of every content file are read here.
    const auto field = group.find(sName);
    if (field == group.end()) {
        Refuse("lacks the field " + Quoted(FieldPath(sGroupPath, sName)) +
               ". Every field must be there; the README shows a complete answers file.");
    }
    if (!IsOfKind(*field, kind)) {
        RefuseKind(*field, FieldPath(sGroupPath, sName), kind);
    }
    return *field;
}

void AnswersFields::CheckKind(const AnswersJson& value, const std::string& sPath, Kind kind) const {
    if (!IsOfKind(value, kind)) {
        RefuseKind(value, sPath, kind);
    }
}

bool AnswersFields::IsOfKind(const AnswersJson& value, Kind kind) {
    return value.type() == kind || (kind == Kind::number_integer && value.is_number_integer());
}

void AnswersFields::RefuseKind(const AnswersJson& value, const std::string& sPath,
                               Kind kind) const {
    Refuse("gives " + Quoted(sPath) + " as " + KindPhrase(value.type()) + ", but it must be " +
           KindPhrase(kind) + ".");
}

}  // namespace glimforge
