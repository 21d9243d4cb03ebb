#pragma once
// Test offsets and step sizes as a command line gives them: pixels of radius
// ("-6", "3") or percent of the reference's diameter ("-20%", "2.5%"), the
// latter made whole pixels of radius only once the screen is known, so that
// one command gives comparable figures on different screens.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace session {

struct Amount {
    double Value = 0;
    bool Percent = false; // of the reference diameter; otherwise pixels of radius

    bool operator==(const Amount&) const = default;
};

// `text` as "A:B:STEP" (from A to B, B - A a whole number of steps) or as a
// list "A,B,C", every value in the same unit. The message is one line.
std::variant<std::vector<Amount>, std::string> ParseLevels(const std::string& text);

// A list of sizes above zero, "4,2,1" or "10%,5%".
std::variant<std::vector<Amount>, std::string> ParseSizes(const std::string& text);

// `amount` in whole pixels of radius beside a reference of `baseRadius`:
// a percentage of the reference diameter moves the adjustable diameter by
// that share, its radius by that share of the base radius. Halves round
// away from zero.
std::int32_t ToPixels(const Amount& amount, std::int32_t baseRadius);

} // namespace session
