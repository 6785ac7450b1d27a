/*
 * Packs texts end to end in one buffer and records only where each ends; a text starts where the
 * previous one stopped, so buffer_ and ends_ must change together.
 */
#include "sdk/core/savesystem/MemberTexts.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

void MemberTexts::Clear() {
    buffer_.clear();
    ends_.clear();
}

std::string_view MemberTexts::Add(const SaveMember& member) {
    const size_t start = buffer_.size();
    try {
        member.member->AppendJsonText(buffer_);
    } catch (...) {
        buffer_.resize(start);  // no part of a text that failed stays in front of the next one
        throw;
    }
    // The key is kept as a view, so the SaveMember must outlive this entry.
    ends_.emplace_back(member.key, buffer_.size());
    return std::string_view(buffer_).substr(start);
}

void MemberTexts::DropLast() {
    // Needs at least one text, as pop_back on an empty vector is undefined.
    ends_.pop_back();
    buffer_.resize(ends_.empty() ? 0 : ends_.back().second);
}

const std::vector<Engine::Storage::MemberChange>& MemberTexts::Changes() {
    changes_.clear();
    size_t start = 0;
    for (const auto& [key, end] : ends_) {
        // Views are made only now because a growing buffer may move its characters.
        changes_.emplace_back(key, std::string_view(buffer_).substr(start, end - start));
        start = end;
    }
    return changes_;
}

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
