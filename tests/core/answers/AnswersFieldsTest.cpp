/*
 * Tests how AnswersFields parses the text of an answers file. A table of JSON texts must either
 * parse to exactly what ordered JSON gives, or be refused with a Failure. That description must
 * begin with the file's name and hold a given phrase. A second test builds {"a": 1} in each UTF-16
 * and UTF-32 byte order, with and without a byte-order mark. It expects each of these to be
 * refused by naming its form, while plain and marked UTF-8 are read.
 */
#include <gtest/gtest.h>

#include "core/answers/AnswersFields.h"
#include "core/platform/Failure.h"

namespace glimforge::test {
namespace {

struct ParseCase {
    const char* name;
    const char* sText;
    const char* sRefusal;  // a part of the refusal; nullptr when the text is read
};

// Lets gtest show a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const ParseCase& row, std::ostream* out) {
    *out << row.name;
}

class AnswersParseTest : public ::testing::TestWithParam<ParseCase> {};

// Each group keeps the names of its own fields: a name counts twice only in one group.
const ParseCase kParseCases[] = {
    {"SameNameInSiblingGroups", R"([{"path": "a"}, {"path": "b"}])", nullptr},
    {"SameNameInAGroupAndItsInnerGroup", R"({"path": {"path": [{"path": 1}]}})", nullptr},
    {"NamesThatDifferInCase", R"({"path": 1, "Path": 2})", nullptr},
    {"EveryKindOfValue", R"({"t": "x", "w": -3, "u": 18446744073709551615, "f": 1.5,
                            "b": false, "n": null, "l": [[], {}]})",
     nullptr},
    {"FieldTwiceInATopGroup", R"({"name": "a", "name": "b"})",
     "gives the field \"name\" twice in one group. Keep the one you mean and remove the other."},
    {"FieldTwiceInAGroupInAList",
     R"({"contentFiles": [{"path": "a"}, {"path": "b", "path": "c"}]})",
     "gives the field \"path\" twice in one group."},
    {"FieldAgainAfterAnInnerGroupCloses", R"({"screens": {"about": ""}, "screens": {}})",
     "gives the field \"screens\" twice in one group."},
    {"NotJson", R"({"name": Night})",
     "is not valid JSON (parse error at line 1, column 10: syntax error while parsing value"},
    {"TextAfterTheValue", "{} {}",
     "is not valid JSON (parse error at line 1, column 4: syntax error while parsing value - "
     "unexpected '{'; expected end of input). Mend it"},
    {"NumberBeyondADoubleInAList", R"({"l": [1, 1e400]})",
     "holds a value that cannot be read (number overflow parsing '1e400'). No field"},
};

// Each row takes one of two ways: it parses, and must then have no expected refusal, or it throws
// a Failure and must have one.
TEST_P(AnswersParseTest, ReadsAsJsonDoesOrRefuses) {
    const ParseCase& row = GetParam();
    const AnswersFields fields("answers.json");
    try {
        const AnswersJson parsed = fields.Parse(row.sText);
        EXPECT_EQ(row.sRefusal, nullptr) << "read, not refused";
        // Field order too: ordered JSON compares its fields in order.
        EXPECT_EQ(parsed, AnswersJson::parse(row.sText));
    } catch (const Failure& refusal) {
        // A row meant to be read that was refused stops here, printing what the refusal said.
        ASSERT_NE(row.sRefusal, nullptr) << refusal.Description();
        // rfind from position 0 tests a prefix: every refusal must start by quoting the file's
        // name.
        EXPECT_EQ(refusal.Description().rfind("The answers file \"answers.json\" ", 0), 0u)
            << refusal.Description();
        EXPECT_NE(refusal.Description().find(row.sRefusal), std::string::npos)
            << refusal.Description();
    }
}

// The generator makes each case's name its test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Texts, AnswersParseTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text of {"a": 1} in each Unicode form: the zero bytes tell the form without a mark.
std::string InForm(const std::string& sMark, std::size_t iUnit, bool bBigEndian) {
    std::string sBytes = sMark;
    for (const char character : std::string(R"({"a": 1})")) {
        std::string sUnit(iUnit, '\0');
        // Each character sits in the low byte of its unit: 'a' with iUnit 2 gives "a\0"
        // little-endian and "\0a" big-endian, and iUnit 4 pads with three zeros.
        sUnit[bBigEndian ? iUnit - 1 : 0] = character;
        sBytes += sUnit;
    }
    return sBytes;
}

TEST(AnswersEncodingTest, NamesTheUnicodeFormOfAFileThatIsNotUtf8) {
    struct EncodingCase {
        std::string bytes;
        const char* refusal;  // nullptr when the text is read
    };
    // The UTF-32 marks are built with an explicit length, because a C string would stop at their
    // zero bytes.
    const EncodingCase cases[] = {
        {R"({"a": 1})", nullptr},
        {"\xEF\xBB\xBF" R"({"a": 1})", nullptr},  // UTF-8's mark is passed over
        {InForm("\xFF\xFE", 2, false), "is saved as UTF-16 (little-endian, with a byte-order mark)"},
        {InForm("\xFE\xFF", 2, true), "is saved as UTF-16 (big-endian, with a byte-order mark)"},
        {InForm("", 2, false), "is saved as UTF-16 (little-endian, without a byte-order mark)"},
        {InForm("", 2, true), "is saved as UTF-16 (big-endian, without a byte-order mark)"},
        {InForm(std::string("\xFF\xFE\0\0", 4), 4, false),
         "is saved as UTF-32 (little-endian, with a byte-order mark)"},
        {InForm(std::string("\0\0\xFE\xFF", 4), 4, true),
         "is saved as UTF-32 (big-endian, with a byte-order mark)"},
        {InForm("", 4, false), "is saved as UTF-32 (little-endian, without a byte-order mark)"},
        {InForm("", 4, true), "is saved as UTF-32 (big-endian, without a byte-order mark)"},
    };
    const AnswersFields fields("answers.json");
    for (const EncodingCase& row : cases) {
        try {
            EXPECT_EQ(fields.Parse(row.bytes), AnswersJson({{"a", 1}}));
            // Reached only when Parse did not throw, so a row meant to be refused fails here.
            EXPECT_EQ(row.refusal, nullptr) << "read, not refused";
        } catch (const Failure& refusal) {
            ASSERT_NE(row.refusal, nullptr) << refusal.Description();
            EXPECT_NE(refusal.Description().find(row.refusal), std::string::npos)
                << refusal.Description();
            // Besides naming the form, every encoding refusal says that an answers file must be
            // UTF-8.
            EXPECT_NE(refusal.Description().find(", but an answers file is UTF-8 text."),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace glimforge::test
