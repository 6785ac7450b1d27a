#pragma once

#include <string_view>

namespace Game {

// A line "Link opened: " + the link for every link the game hands to the device (a mail to support, a
// store page, the privacy policy), for the whole of its life. Made before the first scene.
class LinkLog {
public:
    static constexpr std::string_view kPrefix = "Link opened: ";

    LinkLog();
    ~LinkLog();
    LinkLog(const LinkLog&) = delete;
    LinkLog& operator=(const LinkLog&) = delete;
};

}  // namespace Game
