#pragma once
// Owns every started routine and resumes each when its wait is over. Routines belong to an owner key
// (a component) so that all of an owner's routines stop together.
#include "engine/routine/Routine.h"

#include <functional>
#include <source_location>
#include <string_view>
#include <vector>

namespace engine {

struct RoutineClock {
    double time = 0;          // game time, scaled
    double realTime = 0;      // unscaled
    uint64_t frame = 0;
};

class RoutineScheduler {
public:
    // Told of a routine ended by an exception: its owner, where it was started, and what was thrown.
    using ErrorHandler = std::function<void(uint64_t owner, const std::source_location& where, std::string_view what)>;

    explicit RoutineScheduler(const RoutineClock& clock) : clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait. Answers an empty handle if it finished there.
    RoutineHandle Start(Routine routine, uint64_t owner, std::source_location where = std::source_location::current());
    // Safe from inside the routine itself: a running routine is only marked and ends at its next wait.
    void Stop(RoutineHandle handle);
    void StopOwner(uint64_t owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void RunDue();         // after Update: frame, time and condition waits
    void RunEndOfFrame();  // after rendering

    void SetErrorHandler(ErrorHandler handler) { onError = std::move(handler); }
    const RoutineClock& Clock() const { return clock; }

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        Routine::Handle handle;
        uint64_t owner = 0;
        uint32_t id = 0;
        uint32_t parent = 0;   // routine waiting for this one, 0 if none
        bool stopped = false;
        bool running = false;
        std::source_location where;
    };

    uint32_t Add(Routine::Handle handle, uint64_t owner, uint32_t parent, const std::source_location& where);
    bool IsDue(const Routine::promise_type& p, bool endOfFrame) const;
    void Resume(size_t index);
    void Finish(size_t index);
    Entry* Find(uint32_t id);
    const Entry* Find(uint32_t id) const;
    void Compact();
    void RunPass(bool endOfFrame);

    const RoutineClock& clock;
    std::vector<Entry> entries;
    uint32_t nextId = 1;
    int passDepth = 0;
    bool needsCompaction = false;
    ErrorHandler onError;
};

}  // namespace engine
