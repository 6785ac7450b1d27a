#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/IoResult.h"

namespace Engine {

// A file kept open for appending lines: each Append is one write(2) of an O_APPEND descriptor, so a
// line is either whole in the file or absent, and a kill after the call loses nothing. When the file
// is empty at open (in particular when Open creates it) the UTF-8 byte-order mark is written first.
// Not thread-safe: the owner serialises its calls.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { Close(); }
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Closes the file held before, then opens (or creates) `path`.
    IoStatus Open(const std::filesystem::path& path);
    IoStatus Append(std::string_view text);
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }

private:
    int fd_ = -1;
    std::filesystem::path path_;
};

}  // namespace Engine
