/*
 * Turns console text into checked changes of player values, all carried out through the functions
 * in Ports. Register builds the console options, whose callbacks parse the text and call the
 * setters. A setter checks its value first, then calls resetData, then makes the local change, so
 * a refused value touches neither side. Each port is tested before it is called, so an empty one
 * skips its step, and a setter can still answer true with nothing wired up.
 */
#include "src/debug/DebugOptions.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/DebugConsole.h"

namespace {

constexpr const char* kPrefix = "Debug option ";

// Logs the reason and answers false, so a setter can refuse and return in a single statement.
bool Refuse(const std::string& name, const std::string& why) {
    Engine::Log::Error(std::string(kPrefix) + name + " refused: " + why);
    return false;
}

// The whole text, nothing around it, as a 32-bit integer.
std::optional<int32_t> ParseInt(const std::string& text) {
    // strtoll skips leading blanks by itself, so the first character is checked here to turn away
    // text such as " 5". A lone "-" passes this test but fails below, because no digits are
    // consumed and end stays on the sign.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+'))
        return std::nullopt;
    // strtoll sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // With "12a", end stops at the "a" and the text is refused. The limits are compared in the
    // wider type, before the cast could change the value.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Other spellings, "TRUE" and "yes" among them, count as off and are not refused.
bool ParseSwitch(const std::string& text) {
    return text == "true" || text == "True" || text == "1";
}

// An empty function reads as empty text, since calling an empty std::function would throw.
template <class F> std::string Read(const F& f) {
    return f ? std::to_string(f()) : std::string();
}

} // namespace

std::optional<int32_t> DebugOptions::ParseMinutes(const std::string& text) {
    auto value = ParseInt(text);
    if (!value || *value < 1) return std::nullopt;
    return value;
}

void DebugOptions::Register(Engine::DebugConsole& console) const {
    using Kind = Engine::DebugConsole::Kind;
    // The callbacks hold copies of this object, ports included, so they stay valid after the
    // DebugOptions that registered them is gone.
    const DebugOptions self = *this;
    // The key is captured as a bare pointer, so it must outlive the option; the two keys passed
    // below are static constants.
    auto text = [self](const char* key) {
        return Engine::DebugConsole::Option{
            key == std::string(Args1Key) ? "Args1" : "Args2",
            Kind::Text,
            [self, key] { return self.m_ports.readText ? self.m_ports.readText(key) : std::string(); },
            [self, key](const std::string& value) {
                if (self.m_ports.writeText) self.m_ports.writeText(key, value);
                return true;
            },
            {}};
    };
    console.AddOption(text(Args1Key));
    console.AddOption(text(Args2Key));
    console.AddOption({"ClearCache", Kind::Action, {}, {}, [self] { self.ClearCache(); }});
    // The written text is ignored: any write to this switch, even "false", runs the reset. The
    // value shown comes from resetWhenStart.
    console.AddOption(
        {"ResetGameData",
         Kind::Switch,
         [self] { return self.m_ports.resetWhenStart && self.m_ports.resetWhenStart() ? "true" : "false"; },
         [self](const std::string&) { return self.ResetGameData(); },
         {}});
    // Builds an integer option from a reader and a pointer to a setter. Text that ParseInt turns
    // down answers false without reaching the setter.
    auto integer = [self](const char* name, std::function<int32_t()> read,
                          bool (DebugOptions::*write)(int32_t) const) {
        return Engine::DebugConsole::Option{name,
                                            Kind::Integer,
                                            [read] { return Read(read); },
                                            [self, write](const std::string& value) {
                                                auto parsed = ParseInt(value);
                                                return parsed && (self.*write)(*parsed);
                                            },
                                            {}};
    };
    console.AddOption(integer("Level", m_ports.level, &DebugOptions::SetLevel));
    console.AddOption(integer("Coin", m_ports.coins, &DebugOptions::SetCoin));
    console.AddOption(integer("Energy", m_ports.lives, &DebugOptions::SetEnergy));
    console.AddOption(integer("Star", m_ports.stars, &DebugOptions::SetStar));
    console.AddOption({"AddInfiniteLife", Kind::Action, {}, {}, [self] { self.AddInfiniteLife(); }});
    console.AddOption({"giveContinueWinBonus",
                       Kind::Switch,
                       [self] {
                           return self.m_ports.continueWinBonus && self.m_ports.continueWinBonus() ? "true"
                                                                                                   : "false";
                       },
                       [self](const std::string& value) {
                           if (self.m_ports.setContinueWinBonus)
                               self.m_ports.setContinueWinBonus(ParseSwitch(value));
                           return true;
                       },
                       {}});
    console.AddOption(
        {"TimeScale",
         Kind::Decimal,
         [self] { return self.m_ports.timeScale ? std::to_string(self.m_ports.timeScale()) : std::string(); },
         [self](const std::string& value) { return self.SetTimeScale(value); },
         {}});
}

bool DebugOptions::SetLevel(int32_t value) const {
    if (value < 1) return Refuse("Level", "a level is 1 or more");
    // Without a levelMax port the limit is one below the largest int32_t, so that max + 1 in the
    // next check cannot overflow.
    const int32_t max = m_ports.levelMax ? m_ports.levelMax() : std::numeric_limits<int32_t>::max() - 1;
    // One past the last level is allowed: with a maximum of 50, 51 is accepted and 52 refused.
    if (value > max + 1)
        return Refuse("Level",
                      "the last level is " + std::to_string(max) + ", so at most " + std::to_string(max + 1));
    if (m_ports.resetData) m_ports.resetData(0, value, 0, 0, false, 0);
    if (m_ports.setLevel) m_ports.setLevel(value);
    return true;
}

bool DebugOptions::SetCoin(int32_t value) const {
    if (value < 1) return Refuse("Coin", "the backend takes 0 as unchanged; give 1 or more");
    if (m_ports.resetData) m_ports.resetData(value, 0, 0, 0, false, 0);
    // The port adds rather than sets, so it gets the difference: with 30 coins held, a value of
    // 100 adds 70 and a value of 10 adds -20. Both ports are needed, one to read and one to
    // change. SetEnergy and SetStar work the same way.
    if (m_ports.addCoins && m_ports.coins) m_ports.addCoins(value - m_ports.coins());
    return true;
}

bool DebugOptions::SetEnergy(int32_t value) const {
    if (value < 1) return Refuse("Energy", "the backend takes 0 as unchanged; give 1 or more");
    if (m_ports.resetData) m_ports.resetData(0, 0, value, 0, false, 0);
    if (m_ports.addLives && m_ports.lives) m_ports.addLives(value - m_ports.lives());
    return true;
}

bool DebugOptions::SetStar(int32_t value) const {
    if (value < 1) return Refuse("Star", "the backend takes 0 as unchanged; give 1 or more");
    if (m_ports.resetData) m_ports.resetData(0, 0, 0, value, false, 0);
    if (m_ports.addStars && m_ports.stars) m_ports.addStars(value - m_ports.stars());
    return true;
}

// Takes its minutes from the stored Args1 text, so that field has to be filled in before the
// action is run. Empty text gets a message of its own, apart from text that fails to parse.
bool DebugOptions::AddInfiniteLife() const {
    const std::string text = m_ports.readText ? m_ports.readText(Args1Key) : std::string();
    if (text.empty()) return Refuse("AddInfiniteLife", "Args1 holds no minutes");
    const auto minutes = ParseMinutes(text);
    if (!minutes)
        return Refuse("AddInfiniteLife", "Args1 '" + text + "' is not a whole number of minutes from 1");
    if (m_ports.resetData) m_ports.resetData(0, 0, 0, 0, false, *minutes);
    if (m_ports.addLifeBuff) m_ports.addLifeBuff(*minutes);
    return true;
}

// Both local clears come before the backend call, which carries only the reset flag and zeros for
// the other fields.
bool DebugOptions::ResetGameData() const {
    if (m_ports.clearRegistration) m_ports.clearRegistration();
    if (m_ports.clearSession) m_ports.clearSession();
    if (m_ports.resetData) m_ports.resetData(0, 0, 0, 0, true, 0);
    return true;
}

bool DebugOptions::SetTimeScale(const std::string& text) const {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, because strtod then leaves end on the terminator as if all
    // had been read. "nan" and "inf" do parse, so isfinite turns them away, and the float limit
    // keeps the later cast in range.
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(value) ||
        value > std::numeric_limits<float>::max())
        return Refuse("TimeScale", "'" + text + "' is not a finite number");
    // Zero is accepted.
    if (value < 0) return Refuse("TimeScale", "a time scale is 0 or more");
    if (m_ports.setTimeScale) m_ports.setTimeScale(static_cast<float>(value));
    return true;
}

// Each step runs only if its port is set, and the log line is written before quit is called.
void DebugOptions::ClearCache() const {
    // The writers first: a timed or quit save after the wipe would put the player document back.
    if (m_ports.stopWriters) m_ports.stopWriters();
    if (m_ports.deleteAll) m_ports.deleteAll();
    Engine::Log::Info(ClearedText);
    if (m_ports.quit) m_ports.quit();
}
