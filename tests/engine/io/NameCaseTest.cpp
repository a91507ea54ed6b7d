/*
 * Checks the two name helpers the serializer tests lean on: one turns a member name into its
 * camel-case JSON key, the other compares names without regard to case. The table feeds one name
 * per case through a single parameterized test, and the name is printed when a case fails.
 */
#include "engine/io/NameCase.h"

#include <gtest/gtest.h>

namespace {

struct CamelCase {
    const char* Name;
    const char* Expected;
};

class CamelCaseTable : public testing::TestWithParam<CamelCase> {};

TEST_P(CamelCaseTable, LowersTheLeadingUpperCaseRun) {
    EXPECT_EQ(Engine::ToCamelCase(GetParam().Name), GetParam().Expected) << GetParam().Name;
}

// A capital is lowered while another capital follows it: in "URLValue" the V stays because 'a'
// comes next. A digit or underscore ends the run the same way, so "AB1C" gives "aB1C", but before
// a space or the end the last capital is lowered too.
INSTANTIATE_TEST_SUITE_P(
    Names, CamelCaseTable,
    testing::Values(CamelCase{"LifeUpdateTime", "lifeUpdateTime"}, CamelCase{"ID", "id"},
                    CamelCase{"URLValue", "urlValue"}, CamelCase{"_Uid", "_Uid"},
                    CamelCase{"m_Value", "m_Value"}, CamelCase{"already", "already"},
                    CamelCase{"qqGroupUrl", "qqGroupUrl"}, CamelCase{"", ""}, CamelCase{"I", "i"},
                    CamelCase{"URL", "url"}, CamelCase{"IDs", "iDs"}, CamelCase{"IPhone", "iPhone"},
                    CamelCase{"IsCIA", "isCIA"}, CamelCase{"VmQ", "vmQ"}, CamelCase{"Xml2Json", "xml2Json"},
                    CamelCase{"AB1C", "aB1C"}, CamelCase{"SHOUTING_CASE", "shoutinG_CASE"},
                    CamelCase{"URL_Value", "urL_Value"}, CamelCase{"BUILDING Property", "building Property"},
                    CamelCase{"I Phone", "i Phone"}, CamelCase{" IPhone", " IPhone"},
                    CamelCase{"9Lives", "9Lives"}));

TEST(NameCase, EqualsIgnoreCaseComparesAsciiLettersOnly) {
    EXPECT_TRUE(Engine::EqualsIgnoreCase("lifeUpdateTime", "LIFEUPDATETIME"));
    EXPECT_TRUE(Engine::EqualsIgnoreCase("_Uid", "_uid"));
    EXPECT_FALSE(Engine::EqualsIgnoreCase("name", "names"));
    EXPECT_FALSE(Engine::EqualsIgnoreCase("a_b", "a-b"));
}

} // namespace
