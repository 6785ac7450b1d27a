/*
 * Replaces the global new and delete with versions over malloc and free that count requests in one
 * atomic total. While a window has capturing switched on, the same hook also stores call stacks in
 * a fixed global array. AllocationWindow subtracts two readings of the total, and its Close() then
 * ends the capture and prints the stacks. Printing groups equal stacks and names their frames
 * through addr2line; it allocates freely, so it runs only after the count is taken.
 */
#include "bench/support/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {
std::atomic<long long> allocations{0};

// The stacks of an armed Bench::AllocationStacks, in fixed storage: the allocation hook must not allocate.
constexpr int kMaxStacks = 256;
constexpr int kMaxFrames = 48;
struct Stack {
    void* frames[kMaxFrames];
    int depth;
};
Stack stacks[kMaxStacks];
std::atomic<bool> capturing{false};
std::atomic<int> claimed{0};
// Captures in progress; Close() spins until this is zero before it reads the array.
std::atomic<int> writing{0};
int stackLimit = 0;
// Per thread, so one thread's capture does not suppress another's.
thread_local bool inCapture = false;

// Must stay out of line: PrintStacks drops frame 0 as this function's own, and inlining would make
// it drop a real caller.
[[gnu::noinline]] void CaptureStack() {
    if (!capturing.load(std::memory_order_relaxed) || inCapture) return;
    writing.fetch_add(1);
    // Each capture takes its own slot, so threads never share one. The counter runs on past
    // stackLimit when more allocations come, which is why Close() takes the smaller of the two.
    const int slot = claimed.fetch_add(1);
    if (slot < stackLimit) {
        // If backtrace itself allocates, the hook is entered again on this thread; the flag ends
        // that recursion at once, though the allocation is still counted.
        inCapture = true;
        stacks[slot].depth = backtrace(stacks[slot].frames, kMaxFrames);
        inCapture = false;
    }
    writing.fetch_sub(1);
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    CaptureStack();
    // malloc(0) may return null, which would look like failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    CaptureStack();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t wanted = size == 0 ? 1 : size;
    // Rounds up to the next multiple: 20 bytes at alignment 16 give (20 + 15) / 16 * 16 = 32.
    const std::size_t rounded = (wanted + align - 1) / align * align;
    // A sum that overflowed wraps to a value below the wanted size; it skips the allocation and
    // ends in bad_alloc.
    if (rounded >= wanted)
        if (void* p = std::aligned_alloc(align, rounded)) return p;
    throw std::bad_alloc();
}

int RequestedStacks() {
    const char* text = std::getenv("BENCH_ALLOCATION_STACKS");
    if (text == nullptr || *text == '\0') return 0;
    // Text that is not a number reads as 0 and turns capture off, as do negative values; 1000 is
    // cut to the 256 slots there are.
    return std::clamp(std::atoi(text), 0, kMaxStacks);
}

// A frame as the module holding it and the offset of its call instruction there.
struct Place {
    std::string module;
    std::uintptr_t offset = 0;
    // Orders by module, then offset, which lets a Place be a map key.
    auto operator<=>(const Place&) const = default;
};

Place PlaceOf(void* returnAddress) {
    // The return address points past the call; one byte back lies inside it.
    const auto address = reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
    Dl_info info{};
    // With no module found, the raw address is kept under "?", a name for which Symbolise starts
    // no addr2line.
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || info.dli_fname == nullptr)
        return {"?", address};
    return {info.dli_fname, address - reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
}

// One addr2line run per module: each place's function and source line, inlined callers included.
std::map<Place, std::string> Symbolise(const std::vector<Place>& places) {
    std::map<std::string, std::vector<std::uintptr_t>> byModule;
    for (const Place& place : places) byModule[place.module].push_back(place.offset);
    std::map<Place, std::string> names;
    for (auto& [module, offsets] : byModule) {
        // unique removes only neighbouring duplicates, so the sort must come first. The order then
        // also ties output lines back to offsets, since addr2line answers in the order asked.
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        std::string command = "addr2line -Cfpie '" + module + "'";
        for (const auto offset : offsets)
            command += " 0x" + [&] {
                char hex[24];
                std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(offset));
                return std::string(hex);
            }();
        // With stderr discarded, a failed command just yields no lines, and PrintStacks falls back
        // to module and offset.
        FILE* pipe = module == "?" ? nullptr : popen((command + " 2>/dev/null").c_str(), "r");
        size_t next = 0;
        char line[4096];
        while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            // " (inlined by) ..." lines belong to the place before them.
            const bool inlinedBy = text.rfind(" (inlined by)", 0) == 0;
            // next counts the places begun so far, so the current one is offsets[next - 1]. With
            // two offsets and the lines "a", " (inlined by) b", "c", it goes 1, 1, 2: a and b join
            // under the first offset, c goes to the second.
            if (!inlinedBy) ++next;
            // Stops on output that fits no requested offset, which would otherwise index outside
            // the vector.
            if (next == 0 || next > offsets.size()) break;
            std::string& name = names[{module, offsets[next - 1]}];
            name += inlinedBy ? "\n        " + text : text;
        }
        if (pipe != nullptr) pclose(pipe);
    }
    return names;
}

void PrintStacks(int count) {
    // Equal stacks grouped, in the order they first came.
    std::vector<std::pair<std::vector<void*>, int>> groups;
    for (int i = 0; i < count; ++i) {
        std::vector<void*> frames(stacks[i].frames, stacks[i].frames + stacks[i].depth);
        auto same =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == frames; });
        if (same == groups.end())
            groups.emplace_back(std::move(frames), 1);
        else
            ++same->second;
    }
    std::vector<Place> places;
    for (const auto& group : groups)
        for (void* frame : group.first) places.push_back(PlaceOf(frame));
    const auto names = Symbolise(places);
    std::fprintf(stderr, "== %d allocation stacks kept, %zu different\n", count, groups.size());
    for (const auto& [frames, times] : groups) {
        std::fprintf(stderr, "-- %d time(s):\n", times);
        // The first frame is CaptureStack's own.
        for (size_t i = 1; i < frames.size(); ++i) {
            // Derived just as for the lookup list above, so the key matches when a name was found.
            const Place place = PlaceOf(frames[i]);
            const auto name = names.find(place);
            if (name != names.end())
                std::fprintf(stderr, "    %s\n", name->second.c_str());
            else
                std::fprintf(stderr, "    %s +0x%lx\n", place.module.c_str(),
                             static_cast<unsigned long>(place.offset));
        }
    }
}
}  // namespace

long long Bench::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

Bench::AllocationWindow::AllocationWindow() {
    const int requested = RequestedStacks();
    // Only one window captures at a time; one opened while another is capturing just counts.
    if (requested > 0 && !capturing.load()) {
        // backtrace loads its unwinder (and allocates) on its first call: not inside the hook.
        void* warmUp[2];
        backtrace(warmUp, 2);
        stackLimit = requested;
        claimed.store(0);
        capturing_ = true;
        capturing.store(true);
    }
    // Read last, so that allocations made by the set-up above stay out of the count.
    start_ = AllocationCount();
}

long long Bench::AllocationWindow::Close() {
    // A negative count means still open. The destructor calls Close() too, and this return keeps
    // it from printing the stacks again.
    if (count_ >= 0) return count_;
    // Taken before the printing, whose own allocations would otherwise be included.
    count_ = AllocationCount() - start_;
    if (capturing_) {
        capturing.store(false);
        while (writing.load() != 0) {
        }
        PrintStacks(std::min(claimed.load(), stackLimit));
    }
    return count_;
}

// Kept out of line, all of them: inlined, malloc/free would read as mismatched with new/delete.
// The nothrow forms of the C++ runtime call these, so they are counted too.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// free accepts memory from both malloc and aligned_alloc, so every delete form can end here and
// ignore size and alignment.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
