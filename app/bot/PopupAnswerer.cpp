/*
 * Turns the declared rows into at most one tap per Step call. When the current window's name
 * changes, Track rebuilds the answers and their button paths, two lists read with the same index.
 * Step then walks them from that index and acts on each button's state: absent, waiting or ready.
 * A press moves the index on and restarts the read, patience and idle clocks together, while
 * passing an answer over leaves the idle clock running.
 */
#include "app/bot/PopupAnswerer.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "app/bot/TouchPlayer.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Game::Bot {

namespace {

using Kind = PopupAnswers::Kind;

double Now() {
    return Engine::Time::UnscaledTimeAsDouble();
}

}  // namespace

// Whether the window is in the history under the current one: covered, not closed.
bool PopupAnswerer::IsUnderAnother(const std::string& window) {
    auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    const auto* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
    if (layer == nullptr || window.empty()) return false;
    return std::any_of(layer->WindowHistory().begin(), layer->WindowHistory().end(), [&](const auto& entry) {
        return entry.Screen != nullptr && entry.Screen->ScreenIdAsString() == window;
    });
}

// Keeps a reference to the rows, so the vector must outlive the answerer.
PopupAnswerer::PopupAnswerer(TouchPlayer& touch, const std::vector<PopupAnswers::Row>& rows)
    : touch_(touch), rows_(rows) {}

void PopupAnswerer::Track(const std::string& window) {
    // Here window_ still names the window being left, so this has to run before it is overwritten
    // below.
    if (answered_ && IsUnderAnother(window_)) suspended_.push_back({window_, next_});
    // A window gone from the history was closed; dropping its entry makes a later opening start
    // from its first answer.
    std::erase_if(suspended_, [](const Suspended& left) { return !IsUnderAnother(left.window); });
    size_t resumeAt = 0;
    if (const auto left = std::find_if(suspended_.begin(), suspended_.end(),
                                       [&](const Suspended& s) { return s.window == window; });
        left != suspended_.end()) {
        resumeAt = left->next;
        suspended_.erase(left);
    }
    window_ = window;
    answers_.clear();
    paths_.clear();
    next_ = resumeAt;
    StartWaiting();
    const PopupAnswers::Row* row = PopupAnswers::Of(window, rows_);
    if (row == nullptr) {
        answered_ = !window.empty() && PopupAnswers::CurrentIsPopup();
        if (answered_) answers_.push_back(PopupAnswers::Awaited("CloseButton"));
    } else {
        // A screen whose answers are all the player's choices (or the drive's) is theirs to answer.
        std::copy_if(row->answers.begin(), row->answers.end(), std::back_inserter(answers_),
                     [](const PopupAnswers::Answer& answer) { return answer.kind != Kind::Chosen; });
        // An empty row holds the player with nothing to press; a row of chosen answers alone also
        // leaves answers_ empty, but gives false.
        answered_ = row->answers.empty() || !answers_.empty();
    }
    for (const PopupAnswers::Answer& answer : answers_)
        paths_.push_back(PopupAnswers::PathOf(window, answer.button));
}

bool PopupAnswerer::StillWaiting() {
    if (!waitingSince_) waitingSince_ = Now();
    // The 1e-9 absorbs rounding in the clock difference: at 4.9999999999 s the patience of 5 s
    // counts as over.
    return Now() - *waitingSince_ + 1e-9 < kNoTapPatienceSeconds;
}

void PopupAnswerer::Pressed() {
    ++next_;
    StartWaiting();
}

void PopupAnswerer::StartWaiting() {
    read_.Reset();
    waitingSince_.reset();
    idleSince_ = Now();
    reported_ = false;
}

void PopupAnswerer::CheckNothingPressable(const std::string& path) {
    // Idle time runs on across passed-over answers: after 5 s on a covered button, an absent
    // awaited one is reported 5 s later, not 10.
    if (reported_ || Now() - idleSince_ + 1e-9 < kNothingPressableSeconds) return;
    reported_ = true;
    Engine::Log::Error(fmt::format("Bot: nothing on {} took a tap for {} s (waiting for {})", window_,
                                   kNothingPressableSeconds, path));
}

bool PopupAnswerer::Step() {
    const std::string window = PopupAnswers::CurrentWindow();
    if (window != window_) Track(window);
    if (!answered_) return false;
    if (next_ >= answers_.size()) {
        // The empty test comes first because a popup declared without buttons also gets here, and
        // front() needs an element.
        const bool again = !answers_.empty() && answers_.front().kind == Kind::Awaited &&
                           TouchPlayer::StateOf(paths_.front()) == TouchPlayer::ButtonState::Ready;
        if (!again) return true;
        next_ = 0;
        idleSince_ = Now();
    }
    while (next_ < answers_.size()) {
        const PopupAnswers::Answer& answer = answers_[next_];
        const std::string& path = paths_[next_];
        switch (TouchPlayer::StateOf(path)) {
            case TouchPlayer::ButtonState::Absent:
                if (answer.kind == Kind::Awaited) {
                    CheckNothingPressable(path);
                    return true;
                }
                ++next_;
                continue;
            case TouchPlayer::ButtonState::Waiting:
                if (StillWaiting()) {
                    CheckNothingPressable(path);
                    return true;
                }
                ++next_;
                waitingSince_.reset();
                continue;
            case TouchPlayer::ButtonState::Ready:
                // A press that fails leaves next_ unchanged, so the same answer is tried again on
                // the next call.
                if (read_.Done() && touch_.Press(path)) Pressed();
                return true;
        }
    }
    return true;
}

}  // namespace Game::Bot
