#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Match3 {

// Builds the text form of one level record the way every record of a level file is written: scalar
// members as `"name" :value` (one blank before the colon), then list and object members appended as
// `"name":` with no blanks. Texts are escaped, so whatever a designer typed stays valid JSON.
class RecordText {
public:
    RecordText& Text(std::string_view name, std::string_view value);
    RecordText& Int(std::string_view name, long long value);
    RecordText& Float(std::string_view name, float value);
    RecordText& Bool(std::string_view name, bool value); // as the text True or False

    // Appended members: an array of record texts, or one record text.
    RecordText& Array(std::string_view name, const std::vector<std::string>& items);
    RecordText& Object(std::string_view name, const std::string& recordText);

    std::string Finish() const;

    // A JSON text in double quotes with quote, backslash and control characters escaped.
    static void AppendQuoted(std::string& out, std::string_view text);
    // Up to 7 significant digits, 0.5 as 0.5 and 2 as 2; values that JSON cannot hold are written as 0.
    static std::string FormatFloat(float value);
    // "[0,1,2]".
    static std::string IntArray(const std::vector<int>& values);

private:
    void Scalar(std::string_view name);
    void Appended(std::string_view name);

    std::string m_scalars;
    std::string m_appended;
};

} // namespace Match3
