#include "core/answers/AnswersFields.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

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

// Builds the parsed JSON through the library's SAX interface, and refuses a group that
// gives a field twice, where the library's own parse would silently keep one of them. A
// parser callback could see the names too, but the callback parser scans the enclosing list
// after every group it ends: a long content list would take time with the square of its
// length.
class FieldsGivenOnceBuilder : public AnswersJson::json_sax_t {
public:
    FieldsGivenOnceBuilder(AnswersJson& parsed, const AnswersFields& fields)
        : m_parsed(parsed), m_fields(fields) {}

    bool null() override { return Place(nullptr); }
    bool boolean(bool bValue) override { return Place(bValue); }
    bool number_integer(number_integer_t iValue) override { return Place(iValue); }
    bool number_unsigned(number_unsigned_t uValue) override { return Place(uValue); }
    bool number_float(number_float_t dValue, const string_t&) override { return Place(dValue); }
    bool string(string_t& sValue) override { return Place(std::move(sValue)); }
    bool binary(binary_t& value) override { return Place(AnswersJson::binary(std::move(value))); }

    bool start_array(std::size_t) override { return Open(AnswersJson::array()); }
    bool end_array() override { return Close(); }

    bool start_object(std::size_t) override {
        m_namesOfOpenGroups.emplace_back();
        return Open(AnswersJson::object());
    }
    bool key(string_t& sName) override {
        if (!m_namesOfOpenGroups.back().insert(sName).second) {
            m_fields.Refuse("gives the field " + Quoted(sName) +
                            " twice in one group. Keep the one you mean and remove the other.");
        }
        m_sName = std::move(sName);
        return true;
    }
    bool end_object() override {
        m_namesOfOpenGroups.pop_back();
        return Close();
    }

    // Ends the parse; the error waits for Parse to tell it.
    bool parse_error(std::size_t, const std::string&, const AnswersJson::exception& error) override {
        m_bNotJson = dynamic_cast<const AnswersJson::parse_error*>(&error) != nullptr;
        m_sError = ParserMessage(error.what());
        return false;
    }

    bool NotJson() const { return m_bNotJson; }
    const std::string& Error() const { return m_sError; }

private:
    // The value where the parser stands: the whole text, the next element of the open
    // list, or the field just named in the open group. Only the innermost open list or
    // group grows, so the places of those around it stay put.
    AnswersJson& Placed(AnswersJson value) {
        if (m_open.empty()) {
            m_parsed = std::move(value);
            return m_parsed;
        }
        AnswersJson& container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        AnswersJson& field = container[m_sName];
        field = std::move(value);
        return field;
    }
    bool Place(AnswersJson value) {
        Placed(std::move(value));
        return true;
    }
    bool Open(AnswersJson container) {
        m_open.push_back(&Placed(std::move(container)));
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    AnswersJson& m_parsed;
    const AnswersFields& m_fields;
    std::vector<AnswersJson*> m_open;  // the lists and groups not ended yet, the innermost last
    std::string m_sName;               // of the field whose value comes next
    std::vector<std::set<std::string>> m_namesOfOpenGroups;
    bool m_bNotJson = false;
    std::string m_sError;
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
    if (AnswersJson::sax_parse(sText, &builder)) {
        return parsed;
    }
    if (builder.NotJson()) {
        Refuse("is not valid JSON (" + builder.Error() +
               "). Mend it, or save the answers again from the wizard's last page.");
    }
    // A number beyond what a double holds, such as 1e400: no field takes one.
    Refuse("holds a value that cannot be read (" + builder.Error() +
           "). No field of an answers file takes it: mend it, or save the answers again "
           "from the wizard's last page.");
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
