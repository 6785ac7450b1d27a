#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/logging/LogLevel.h"
#include "core/logging/TextForm.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/math/Color.h"
#include "sdk/core/utilities/MarketName.h"

namespace Common {

// The game's log writer: "[Kelmwick-LEVEL] [Fr:frame] message | tag" on the engine's log.
// The tag is, by convention, the name of the calling operation.
class AppLog {
public:
    using MarketName = Kelmwick::DaduzidozURE::Core::Utilities::MarketName;

    static Common::LogLevel LogLevel() { return logLevel_; }
    // `force` is accepted for symmetry with the SDK's writer and has no effect here.
    static void SetLogLevel(Common::LogLevel level, bool force = false);

    // The installer market, once the store name has parsed.
    static std::optional<MarketName> CachedMarket() { return cachedMarket_; }

    template <class M>
    static void Debug(const M& message, std::string_view tag = {}) {
        if (Allows(Common::LogLevel::Debug)) Engine::Log::Info(Format(tag, "DEBUG", TextForm(message)));
    }
    template <class M>
    static void Info(const M& message, std::string_view tag = {}) {
        if (Allows(Common::LogLevel::Info)) Engine::Log::Info(Format(tag, "INFO", TextForm(message)));
    }
    template <class M>
    static void Warning(const M& message, std::string_view tag = {}) {
        if (Allows(Common::LogLevel::Warning))
            Engine::Log::Warning(Format(tag, "WARNING", TextForm(message)));
    }
    template <class M>
    static void Error(const M& message, std::string_view tag = {}) {
        if (Allows(Common::LogLevel::Error)) Engine::Log::Error(Format(tag, "ERROR", TextForm(message)));
    }
    // The exception itself, unformatted and without the tag, on the exception channel.
    static void Exception(const std::exception& exception, std::string_view tag = {});

    // Beta-test lines: written only on an install from the beta-test store, whatever the level.
    template <class M>
    static void TestFlight(const M& message, std::string_view tag = {}) {
        if (IsTestFlightInstall()) Engine::Log::Info(Format(tag, "TESTFLIGHT", TextForm(message)));
    }
    template <class M>
    static void TestFlight(const M& message, const Engine::Color& color, std::string_view tag = {}) {
        if (IsTestFlightInstall())
            Engine::Log::Info(Format(tag, "TESTFLIGHT", Colored(TextForm(message), color)));
    }

    // Lines for the editor only; elsewhere they are dropped.
    template <class M>
    static void Editor(const M& message, std::string_view tag = {}) {
        if (Engine::Application::IsEditor()) Engine::Log::Info(Format(tag, "EDITOR", TextForm(message)));
    }
    template <class M>
    static void Editor(const M& message, const Engine::Color& color, std::string_view tag = {}) {
        if (Engine::Application::IsEditor())
            Engine::Log::Info(Format(tag, "EDITOR", Colored(TextForm(message), color)));
    }

    // Only the coloured message: no level check, no line format, no tag.
    template <class M>
    static void ColorLog(const M& message, const Engine::Color& color) {
        Engine::Log::Info(Colored(TextForm(message), color));
    }

    static std::string Format(std::string_view tag, std::string_view levelWord, std::string_view message);

    // "<color=#RRGGBB>message</color>"; alpha is ignored.
    static std::string Colored(std::string_view message, const Engine::Color& color);

private:
    static bool Allows(Common::LogLevel level) {
        return Engine::ToUnderlying(logLevel_) >= Engine::ToUnderlying(level);
    }
    static bool IsTestFlightInstall();

    static const bool registered_;
    static inline Common::LogLevel logLevel_ = Common::LogLevel::Error;
    static inline std::optional<MarketName> cachedMarket_;
};

}  // namespace Common
