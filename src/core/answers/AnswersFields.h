#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace glimforge {

using AnswersJson = nlohmann::ordered_json;

// The refusal of an answers file: its name, then the problem with what to do.
std::string AnswersFileRefusal(const std::string& sFile, const std::string& sProblem);

// The path of an element of a list field, such as contentFiles[2], counted from 0.
std::string ElementPath(const std::string& sList, size_t iElement);

// The path field of a content file, such as contentFiles[2].path.
std::string ContentPathField(size_t iFile);

// The fields of one answers file, read strictly. Each read refuses the file, with a
// Failure that names the field and what it must hold, when the field is missing or of
// another kind. A group's path is empty for the file's top level.
class AnswersFields {
public:
    explicit AnswersFields(std::string sFile) : m_sFile(std::move(sFile)) {}

    // The text as JSON. Refused when it is not JSON, or when a group gives a field twice,
    // which JSON readers would otherwise settle silently by taking one of them.
    AnswersJson Parse(const std::string& sText) const;

    // Refuses a group that is not one, or that has a field besides the named ones.
    void CheckFieldNames(const AnswersJson& group, const std::string& sGroupPath,
                         const std::vector<const char*>& names) const;

    std::string Text(const AnswersJson& group, const std::string& sGroupPath,
                     const char* sName) const;
    // A whole number of any size, as JSON holds it.
    const AnswersJson& WholeNumber(const AnswersJson& group, const std::string& sGroupPath,
                                   const char* sName) const;
    bool Truth(const AnswersJson& group, const std::string& sGroupPath, const char* sName) const;
    std::vector<std::string> TextList(const AnswersJson& group, const std::string& sGroupPath,
                                      const char* sName) const;
    const AnswersJson& List(const AnswersJson& group, const std::string& sGroupPath,
                            const char* sName) const;
    const AnswersJson& Group(const AnswersJson& group, const std::string& sGroupPath,
                             const char* sName) const;

    [[noreturn]] void Refuse(const std::string& sProblem) const;

    const std::string& File() const { return m_sFile; }

private:
    // A whole number is asked for as number_integer and may be either kind of them.
    const AnswersJson& Field(const AnswersJson& group, const std::string& sGroupPath,
                             const char* sName, AnswersJson::value_t kind) const;
    void CheckKind(const AnswersJson& value, const std::string& sPath,
                   AnswersJson::value_t kind) const;
    static bool IsOfKind(const AnswersJson& value, AnswersJson::value_t kind);
    [[noreturn]] void RefuseKind(const AnswersJson& value, const std::string& sPath,
                                 AnswersJson::value_t kind) const;

    std::string m_sFile;
};

}  // namespace glimforge
