/*
 * Builds one line of text for a component by testing whether it is a SkeletonView, then whether it
 * is a TimelineRunner; each kind has a helper that reads the player's state and fills the
 * brackets. Both helpers end in WithOff, so a disabled player is marked the same way with or
 * without an asset.
 */
#include "engine/render/PlayerDescriptions.h"

#include <fmt/format.h>

#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineRunner.h"

namespace Engine {

namespace {

std::string WithOff(std::string args, bool enabled) {
    return enabled ? args : args + ", off";
}

std::string DescribeSkeleton(const SkeletonView& view) {
    const SkeletonModel* model = view.Model();
    if (model == nullptr) return WithOff("none", view.Enabled());
    std::string args = fmt::format("\"{}\"", model->name);
    if (!view.Skin().empty()) args += fmt::format(", skin \"{}\"", view.Skin());
    for (int track = 0; track < SkeletonView::kTrackCount; ++track) {
        const SkeletonTrackEntry* entry = view.Track(track);
        // A track without an entry is left out, while one that plays the empty animation is listed
        // as empty.
        if (entry == nullptr) continue;
        if (entry->Animation() == nullptr) {
            args += fmt::format(", track {} empty", track);
            continue;
        }
        args += fmt::format(", track {} \"{}\" {:.2f} s", track, entry->AnimationName(), entry->Time());
        // The words loop and done never appear together: only a single pass ends, and a change of
        // looping clears the ended state.
        if (entry->Loop()) args += " loop";
        if (entry->IsComplete()) args += " done";
    }
    if (view.ScaleX() < 0.0f) args += ", mirrored";
    return WithOff(std::move(args), view.Enabled());
}

std::string DescribeTimeline(const TimelineRunner& runner) {
    const TimelineModel* asset = runner.Asset();
    if (asset == nullptr) return WithOff("none", runner.Enabled());
    return WithOff(fmt::format("\"{}\", {} {:.2f} of {:.2f} s, {}", asset->name,
                               runner.IsPlaying() ? "playing" : "stopped", runner.Time(), asset->duration,
                               runner.Wrap() == TimelineWrap::Loop ? "loop" : "once"),
                   runner.Enabled());
}

}  // namespace

std::optional<std::string> DescribeAnimationPlayer(const Component& component) {
    if (const auto* view = dynamic_cast<const SkeletonView*>(&component))
        return fmt::format("Skeleton({})", DescribeSkeleton(*view));
    if (const auto* runner = dynamic_cast<const TimelineRunner*>(&component))
        return fmt::format("Timeline({})", DescribeTimeline(*runner));
    return std::nullopt;
}

}  // namespace Engine
