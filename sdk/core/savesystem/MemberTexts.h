#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/ObjectDatabase.h"
#include "sdk/core/savesystem/SaveClassLayout.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// The texts of the members one save writes, made one after another in a buffer that is kept from
// save to save: once it has grown to the largest class, making them allocates nothing.
class MemberTexts {
public:
    void Clear();
    // Appends the member's text and returns it; the view holds until the next Add, DropLast or Clear.
    std::string_view Add(const SaveMember& member);
    // Takes back the text added last.
    void DropLast();
    bool Empty() const { return ends_.empty(); }
    // The texts kept, as changes of a record under their members' keys; valid until the next Add,
    // DropLast or Clear.
    const std::vector<Engine::Storage::MemberChange>& Changes();

private:
    std::string buffer_;
    std::vector<std::pair<std::string_view, size_t>> ends_;  // each text's key and end in the buffer
    std::vector<Engine::Storage::MemberChange> changes_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
