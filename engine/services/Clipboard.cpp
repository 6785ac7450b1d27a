/*
 * Keeps the clipboard's text in one in-process string and registers a callback that empties it.
 */
#include "engine/services/Clipboard.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

// Created on first use, so it exists whatever the order of static initialisation.
std::string& Content() {
    static std::string content;
    return content;
}

const bool registered = Resettables::Register("Engine.Clipboard", [] { Content().clear(); });

}  // namespace

void Clipboard::SetText(std::string_view text) {
    (void)registered;
    Content() = std::string(text);
}

const std::string& Clipboard::Text() {
    return Content();
}

}  // namespace Engine
