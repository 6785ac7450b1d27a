/*
 * Keeps the console's whole state in one static object and serves lookups, edits and operations
 * from the rows collected there. Objects handed in become rows at once, whereas a registered type
 * waits until rows are asked for, so its rows come after those of objects added in the meantime.
 * Edits and operations look their row up by name first, which can therefore create objects as a
 * side effect. The row itself parses and stores; the console logs a refusal.
 */
#include "engine/debug/DebugConsole.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Members are destroyed in reverse order, so the rows, whose callbacks may point into the object,
// go before the console's share of it.
struct TakenContainer {
    std::shared_ptr<DebugOptionContainer> container;
    std::vector<DebugOptionRow> rows;
};

struct RegisteredType {
    std::string typeName;
    DebugConsole::ContainerFactory factory;
};

struct ConsoleState {
    bool panelVisible = false;
    Event<bool> onPanelVisibilityChanged;
    std::vector<TakenContainer> containers;
    std::vector<RegisteredType> types;
    // How many of the registered types have been made.
    size_t typesMade = 0;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// Initialising this constant performs the registration, at the latest before a function of this
// file is first used.
const bool registered = Resettables::Register("Engine.DebugConsole", [] { DebugConsole::Reset(); });

void Take(std::shared_ptr<DebugOptionContainer> container) {
    if (!container) return;
    // Must run before the move below, which empties the pointer.
    auto rows = container->CreateRows();
    State().containers.push_back({std::move(container), std::move(rows)});
}

void MakeRegisteredTypes() {
    ConsoleState& state = State();
    while (state.typesMade < state.types.size()) {
        // Copied, since a registration made inside the factory can reallocate the vector. Counting
        // up before the call keeps a factory that asks for rows from being run again, and means a
        // failed type is not retried.
        const RegisteredType type = state.types[state.typesMade++];  // a factory may register more
        std::shared_ptr<DebugOptionContainer> container = type.factory ? type.factory() : nullptr;
        if (!container) {
            Log::Error(fmt::format("Debug console: the options {} could not be made.", type.typeName));
            continue;
        }
        Take(std::move(container));
    }
}

}  // namespace

bool DebugConsole::IsPanelVisible() { return State().panelVisible; }

void DebugConsole::SetPanelVisible(bool visible) {
    static_cast<void>(registered);
    ConsoleState& state = State();
    if (state.panelVisible == visible) return;
    // Stored before the listeners run, so they already read the new state.
    state.panelVisible = visible;
    state.onPanelVisibilityChanged.Invoke(visible);
}

Event<bool>& DebugConsole::OnPanelVisibilityChanged() { return State().onPanelVisibilityChanged; }

void DebugConsole::AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) {
    static_cast<void>(registered);
    Take(std::move(container));
}

void DebugConsole::RemoveOptionContainer(const DebugOptionContainer* container) {
    // Matches by address and drops every entry of that object. Pointers to its rows obtained
    // earlier dangle afterwards.
    std::erase_if(State().containers,
                  [container](const TakenContainer& taken) { return taken.container.get() == container; });
}

void DebugConsole::RegisterOptionContainerType(std::string typeName, ContainerFactory factory) {
    static_cast<void>(registered);
    auto& types = State().types;
    const bool known = std::any_of(types.begin(), types.end(),
                                   [&](const RegisteredType& type) { return type.typeName == typeName; });
    if (!known) types.push_back({std::move(typeName), std::move(factory)});
}

std::vector<const DebugOptionRow*> DebugConsole::Rows() {
    MakeRegisteredTypes();
    std::vector<const DebugOptionRow*> rows;
    for (const auto& taken : State().containers)
        for (const auto& row : taken.rows) rows.push_back(&row);
    return rows;
}

// The category plays no part: with the same name in two categories, the row taken first wins.
const DebugOptionRow* DebugConsole::FindRow(std::string_view name) {
    MakeRegisteredTypes();
    for (const auto& taken : State().containers)
        for (const auto& row : taken.rows)
            if (row.Name() == name) return &row;
    return nullptr;
}

bool DebugConsole::SetOptionValue(std::string_view name, std::string_view text) {
    const DebugOptionRow* row = FindRow(name);
    if (row == nullptr) {
        Log::Error(fmt::format("Debug console: there is no option named {}.", name));
        return false;
    }
    if (row->Set(text)) return true;
    // The refused text left the value alone, so reading it now gives the old one: "0" for a Level
    // of 12 logs that Level takes a level from 1 and stays "12".
    Log::Error(fmt::format("Debug console: {} takes {}, not \"{}\"; it stays \"{}\".", name, row->Expected(), text,
                           row->Value()));
    return false;
}

bool DebugConsole::InvokeOption(std::string_view name) {
    const DebugOptionRow* row = FindRow(name);
    // A missing row and a row with a value share one message.
    if (row != nullptr && row->Invoke()) return true;
    Log::Error(fmt::format("Debug console: there is no operation named {}.", name));
    return false;
}

// The list of types and its progress counter are replaced together, so new registrations start
// from index 0.
void DebugConsole::Reset() { State() = ConsoleState{}; }

}  // namespace Engine
