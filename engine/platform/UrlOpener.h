#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Opening a link ("mailto:", a store page) hands it to the operating system. Headless, the links
// are recorded so that tests can see what a player's device would have opened.
class UrlOpener {
public:
    static void Open(const std::string& url);
    static std::vector<std::string> OpenedUrls();
    static void ClearOpenedUrls();

    // One observer told of every link opened (the runner's log); an empty function removes it.
    using Observer = std::function<void(const std::string& url)>;
    static void SetObserver(Observer observer);
};

}  // namespace Engine
