#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's log channels. Every writer of the system (the game, the SDK, the analytics
// client) ends up here, so tests can capture what a player's device would have logged.
enum class LogChannel { Normal, Warning, Error, Exception };

const char* ToString(LogChannel channel);

class Log {
public:
    using Sink = std::function<void(LogChannel, std::string_view)>;

    static void Write(LogChannel channel, std::string_view message);
    static void Info(std::string_view message) { Write(LogChannel::Normal, message); }
    static void Warning(std::string_view message) { Write(LogChannel::Warning, message); }
    static void Error(std::string_view message) { Write(LogChannel::Error, message); }
    static void Exception(std::string_view message) { Write(LogChannel::Exception, message); }

    // Replaces the output (stderr by default). Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void ResetSink();

private:
    static std::mutex& Mutex();
    static Sink& CurrentSink();
};

// Records every line written while it lives (and still forwards nothing to stderr), for tests.
class LogCapture {
public:
    struct Entry {
        LogChannel channel;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogChannel channel, std::string_view fragment) const;
    size_t Count(LogChannel channel) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Log::Sink previous_;
};

}  // namespace Engine
