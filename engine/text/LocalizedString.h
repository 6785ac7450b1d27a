#pragma once

#include <string>
#include <utility>

namespace Engine {

// A text of the game as data assets hold it: the localization term ("Category/Name") whose translation
// in the current language is shown, or none.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : term_(std::move(term)) {}

    const std::string& Term() const { return term_; }
    bool IsSet() const { return !term_.empty(); }

    bool operator==(const LocalizedString&) const = default;

private:
    std::string term_;
};

}  // namespace Engine
