/*
 * Builds the text of log lines and decides whether exceptions and beta lines are written. The
 * header's writers share two statics with this code: a numeric threshold, and a market remembered
 * after the first store name that parses. The registered reset puts both back, to Error and to no
 * market.
 */
#include "core/logging/AppLog.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Resettables.h"
#include "engine/time/Time.h"
#include "sdk/core/utilities/DeviceUtils.h"

namespace Common {

namespace {

int ChannelByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    // With the default rounding mode a tie goes to the even number: 0.5 gives 127.5, then 128,
    // written as 80 in hex.
    return static_cast<int>(std::nearbyint(channel * 255.0f));
}

// A MarketName member name, matched exactly.
std::optional<AppLog::MarketName> ParseMarketName(std::string_view text) {
    for (const auto& member : Engine::EnumMembers<AppLog::MarketName>())
        if (member.name == text) return member.value;
    return std::nullopt;
}

}  // namespace

const bool AppLog::registered_ = Engine::Resettables::Register("Common.AppLog", [] {
    logLevel_ = Common::LogLevel::Error;
    cachedMarket_.reset();
});

void AppLog::SetLogLevel(Common::LogLevel level, bool /*force*/) {
    logLevel_ = level;
}

void AppLog::Exception(const std::exception& exception, std::string_view /*tag*/) {
    if (Allows(Common::LogLevel::Error)) Engine::Log::Exception(TextForm(exception));
}

std::string AppLog::Format(std::string_view tag, std::string_view levelWord, std::string_view message) {
    return fmt::format("[{0}-{1}] [Fr:{2}] {3} | {4}", "Kelmwick", levelWord, Engine::Time::FrameCount(),
                       message, tag);
}

bool AppLog::IsTestFlightInstall() {
    if (!cachedMarket_) {
        const std::string storeName = Kelmwick::DaduzidozURE::Core::Utilities::DeviceUtils::StoreName();
        // An empty or unknown name leaves the cache unset, so the next call asks for the store
        // again; an unset cache compares unequal to TestFlight.
        if (!storeName.empty()) cachedMarket_ = ParseMarketName(storeName);
    }
    return cachedMarket_ == MarketName::TestFlight;
}

std::string AppLog::Colored(std::string_view message, const Engine::Color& color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), message);
}

}  // namespace Common
