#pragma once

#include <string>
#include <vector>

namespace Engine {

// Sharing a text hands it to the operating system's share sheet. Headless, the texts are recorded so
// that tests can see what a player's device would have offered to share.
class ShareSheet {
public:
    static void Share(const std::string& text);
    static const std::vector<std::string>& SharedTexts();
    static void ClearSharedTexts();
};

}  // namespace Engine
