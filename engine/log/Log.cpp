/*
 * Sends each log line to one process-wide sink, a function that SetSink can swap. Write and
 * SetSink take the same mutex, so a swap never overlaps a line being written, and a sink must not
 * log or swap sinks itself, because the mutex is not recursive. LogCapture builds on the swap: it
 * installs its own sink, collects lines and puts the previous sink back, so captures must end in
 * the reverse order of their creation.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace Engine {

const char* ToString(LogChannel channel) {
    switch (channel) {
        case LogChannel::Normal: return "Log";
        case LogChannel::Warning: return "Warning";
        case LogChannel::Error: return "Error";
        case LogChannel::Exception: return "Exception";
    }
    return "Log";
}

namespace {
void WriteToStandardError(LogChannel channel, std::string_view message) {
    std::FILE* out = channel == LogChannel::Normal ? stdout : stderr;
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

std::mutex& Log::Mutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& Log::CurrentSink() {
    static Sink sink = WriteToStandardError;
    return sink;
}

void Log::Write(LogChannel channel, std::string_view message) {
    std::lock_guard lock(Mutex());
    CurrentSink()(channel, message);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(Mutex());
    // The moved-from function is left in an unspecified state, so the next line must assign it. An
    // empty sink selects the standard writer, which is how ResetSink works.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
    return previous;
}

void Log::ResetSink() { SetSink(nullptr); }

LogCapture::LogCapture() {
    // The sink holds this capture's address, which is why the class cannot be copied.
    previous_ = Log::SetSink([this](LogChannel channel, std::string_view message) {
        // A second mutex, since readers of entries_ do not hold the log's.
        std::lock_guard lock(mutex_);
        entries_.push_back({channel, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogChannel channel, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.channel == channel && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogChannel channel) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_) n += e.channel == channel ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
