#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Server {

// The server's own gift codes: what each grants and which one-time claim bits it sets. A code is
// single use per account.
struct GiftCode {
    std::vector<std::pair<int, int64_t>> Props; // goods id, amount
    int64_t Flag = 0;
};

class GiftCodes {
public:
    // Reads {"CODE": {"props": [{"propId": 1, "num": 100}], "flag": 0}, ...}; throws on a malformed file.
    static GiftCodes FromFile(const std::filesystem::path& path);
    static GiftCodes FromText(const std::string& text);
    const GiftCode* Find(const std::string& code) const;

private:
    std::map<std::string, GiftCode> m_codes;
};

} // namespace Server
