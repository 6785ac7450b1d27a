/*
 * Appends each shared text to one process-wide list, duplicates included, until ClearSharedTexts
 * or the registered reset empties it.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

std::vector<std::string>& Shared() {
    static std::vector<std::string> shared;
    return shared;
}

const bool registered = Resettables::Register("Engine.ShareSheet", [] { Shared().clear(); });

}  // namespace

void ShareSheet::Share(const std::string& text) {
    Shared().push_back(text);
}

// Returns the live list: later shares and clears show through the reference.
const std::vector<std::string>& ShareSheet::SharedTexts() {
    return Shared();
}

void ShareSheet::ClearSharedTexts() {
    Shared().clear();
}

}  // namespace Engine
