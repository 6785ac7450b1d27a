/*
 * Turns amounts into counter text, builds and opens a mailto link, and finds the next midnight.
 * The display path settles zero and plain numbers first, then picks a format by option, with the
 * abbreviated form split off into a file-local helper. The functions keep no state, so they can be
 * called in any order.
 */
#include "core/utils/AppUtils.h"

#include <algorithm>

#include "engine/crypto/PercentEncoding.h"
#include "engine/log/Log.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/platform/UrlOpener.h"
#include "engine/time/Clock.h"

namespace GameSystem::Common {

namespace {

// The unit is chosen from the exact value, before the format rounds it, so 999999 stays in the K
// range and shows "1000K". Testing both signs avoids an absolute value, which would overflow for
// the smallest int64_t.
std::string Abbreviated(int64_t value) {
    if (value > 999'999'999 || value < -999'999'999) return Engine::Numbers::Format(value, "0,,,.###B");
    if (value > 999'999 || value < -999'999) return Engine::Numbers::Format(value, "0,,.##M");
    if (value >= -999 && value <= 999) return Engine::Numbers::Format(value);
    return Engine::Numbers::Format(value, "0,.##K");
}

}  // namespace

std::string AppUtils::ToDifferentDisplayOption(int64_t value, DisplayOption option) {
    // Zero leaves here because "#" marks an optional digit in the patterns below.
    if (option == DisplayOption::None || value == 0) return Engine::Numbers::Format(value);
    switch (option) {
        case DisplayOption::Number:
            return Engine::Numbers::Format(Engine::Numbers::SaturatingToInt32(value));
        case DisplayOption::Comma:
            return Engine::Numbers::Format(value, "#,#");
        case DisplayOption::Abbreviation:
            return Abbreviated(value);
        default: {
            std::string text = Engine::Numbers::Format(value, "#,#");
            std::replace(text.begin(), text.end(), ',', '.');
            return text;
        }
    }
}

std::string AppUtils::MyEscapeURL(std::string_view text) {
    // The engine's encoding already writes a space as "%20" and a literal "+" as "%2B".
    return Engine::Crypto::PercentEncode(text);
}

void AppUtils::SendMail(std::string_view subject, std::string_view body,
                        std::span<const std::string> addresses) {
    if (addresses.empty() || (addresses.size() == 1 && addresses.front().empty())) {
        Engine::Log::Error("E-mail list can't be null or empty.");
        return;
    }
    std::string joined;
    for (const std::string& address : addresses) {
        if (!joined.empty()) joined += ',';
        joined += address;
    }
    // Only subject and body are encoded: an "&" inside the body would otherwise end that field,
    // while the commas between addresses must stay literal.
    const std::string link =
        "mailto:" + joined + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
    Engine::UrlOpener::Open(link);
    Engine::Log::Info(link);
}

Engine::DateTime AppUtils::GetTimeUntilNextDay() {
    // Returns a moment, not a remaining duration; Date() drops the time of day first.
    return Engine::Clock::Now().Date().AddDays(1);
}

}  // namespace GameSystem::Common
