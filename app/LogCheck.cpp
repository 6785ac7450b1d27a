#include "app/LogCheck.h"

#include <fmt/format.h>

namespace Game {

LogCheck::LogCheck() {
    // The log calls its sink under its own lock, so the output found here is called the same way.
    output_ = Engine::Log::SetSink([this](Engine::LogChannel channel, std::string_view message) {
        if (channel == Engine::LogChannel::Error) ++errors_;
        if (channel == Engine::LogChannel::Exception) ++exceptions_;
        output_(channel, message);
    });
}

LogCheck::~LogCheck() {
    Engine::Log::SetSink(std::move(output_));
}

std::string LogCheck::Line() const {
    return fmt::format("Log check: {} error lines, {} exceptions", ErrorLines(), Exceptions());
}

}  // namespace Game
