/*
 * Keeps coroutines in a list and drives them from wait to wait. A wait stores its kind and wake
 * condition in the coroutine's promise; a pass compares that with the shared clock and resumes
 * what is due, in list order. Entries can move during a resume, so they are looked up again by id
 * afterwards. A finished routine leaves an empty entry behind, erased when an outermost pass or
 * start is over.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries)
        if (e.handle) e.handle.destroy();
}

uint32_t RoutineScheduler::Add(Routine::Handle handle, uint64_t owner, uint32_t parent,
                               const std::source_location& where) {
    // Id 0 means no routine, so the counter skips it when it wraps round.
    uint32_t id = nextId++;
    if (nextId == 0) nextId = 1;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries.push_back(Entry{handle, owner, id, parent, false, false, where});
    return id;
}

RoutineHandle RoutineScheduler::Start(Routine routine, uint64_t owner, std::source_location where) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    uint32_t id = Add(handle, owner, 0, where);
    // A raised passDepth holds Compact back, so an index held by a pass further up the stack stays
    // right while this routine runs.
    ++passDepth;
    Resume(entries.size() - 1);
    --passDepth;
    bool alive = IsRunning({id});
    if (passDepth == 0) Compact();
    return alive ? RoutineHandle{id} : RoutineHandle{};
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint32_t id) {
    if (id == 0) return nullptr;
    for (Entry& e : entries)
        if (e.id == id && e.handle) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint32_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    // A routine that stopped itself counts as over here, though its frame lives on until it next
    // suspends.
    return e && !e->stopped;
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

void RoutineScheduler::Resume(size_t index) {
    // Copied out because the vector may reallocate during the resume.
    uint32_t id = entries[index].id;
    Routine::Handle handle = entries[index].handle;
    entries[index].running = true;
    handle.promise().wait = WaitKind::None;
    handle.resume();  // may start, stop or finish other routines: entries can move
    Entry* e = Find(id);
    if (!e) return;
    e->running = false;
    if (handle.promise().failure) {
        std::string what = "unknown exception";
        // A stored exception has to be rethrown to read its text. A waiting parent is not told of
        // it and simply carries on.
        try {
            std::rethrow_exception(handle.promise().failure);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        if (onError) onError(e->owner, e->where, what);
        e->stopped = true;
    }
    if (handle.done() || e->stopped) Finish(size_t(e - entries.data()));
}

// Destroys the coroutine frame but keeps the entry in place, so indexes stay valid. Children are
// ended next, then a suspended parent is resumed at once, whether this routine ran out, failed or
// was stopped.
void RoutineScheduler::Finish(size_t index) {
    Entry& e = entries[index];
    uint32_t id = e.id, parent = e.parent;
    bool wasStopped = e.stopped;
    e.handle.destroy();
    e.handle = {};
    needsCompaction = true;
    // A stopped routine takes the child it waits for with it.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].handle && entries[i].parent == id) {
            entries[i].parent = 0;
            Stop({entries[i].id});
        }
    Entry* waiting = Find(parent);
    if (!waiting || waiting->stopped) return;
    (void)wasStopped;
    // A parent still inside its own co_await learns of the end through await_suspend's answer.
    if (waiting->running) return;
    Resume(size_t(waiting - entries.data()));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped) return;
    e->stopped = true;
    if (!e->running) Finish(size_t(e - entries.data()));
}

// Goes by index and reads the size anew each turn, as stopping one routine can append others. A
// parent stands before its child, so it is stopped first and the child's end does not resume it.
void RoutineScheduler::StopOwner(uint64_t owner) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].handle && entries[i].owner == owner) Stop({entries[i].id});
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].handle) Stop({entries[i].id});
}

// Frame times are sums of fractions: a wait of exactly n frames must not slip to n + 1 by rounding.
constexpr double kTimeTolerance = 1e-9;

bool RoutineScheduler::IsDue(const Routine::promise_type& p, bool endOfFrame) const {
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
    switch (p.wait) {
        case WaitKind::NextFrame: return clock.frame > p.frame;
        // The frame test makes even a wait of zero seconds last until a later frame. With until at
        // 1.0, a time of 0.9999999995 is enough.
        case WaitKind::GameSeconds: return clock.frame > p.frame && clock.time >= p.until - kTimeTolerance;
        case WaitKind::RealSeconds: return clock.frame > p.frame && clock.realTime >= p.until - kTimeTolerance;
        case WaitKind::Until: return clock.frame > p.frame && p.condition();
        default: return false;
    }
}

void RoutineScheduler::RunPass(bool endOfFrame) {
    ++passDepth;
    // Routines started during the pass ran to their first wait already; they wait for the next pass.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (!e.handle || e.stopped || e.running) continue;
        if (IsDue(e.handle.promise(), endOfFrame)) Resume(i);
    }
    --passDepth;
    if (passDepth == 0) Compact();
}

void RoutineScheduler::RunDue() { RunPass(false); }
void RoutineScheduler::RunEndOfFrame() { RunPass(true); }

void RoutineScheduler::Compact() {
    if (!needsCompaction) return;
    std::erase_if(entries, [](const Entry& e) { return !e.handle; });
    needsCompaction = false;
}

// Relies on Add having set the promise's scheduler before the first resume. Seconds(2) begun at
// time 12.5 gives an until of 14.5.
void Wait::Awaiter::await_suspend(Routine::Handle h) {
    Routine::promise_type& p = h.promise();
    const RoutineClock& clock = p.scheduler->Clock();
    p.wait = kind;
    p.frame = clock.frame;
    p.until = (kind == WaitKind::RealSeconds ? clock.realTime : clock.time) + duration;
    p.condition = std::move(condition);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler& scheduler = *parent.promise().scheduler;
    RoutineScheduler::Entry* self = scheduler.Find(parent.promise().id);
    // The child takes over owner and start place, so StopOwner reaches it and an error names where
    // the outermost routine was started. Both are copied before Add, which can move the entry.
    uint64_t owner = self ? self->owner : 0;
    std::source_location where = self ? self->where : std::source_location{};
    parent.promise().wait = WaitKind::Child;
    uint32_t childId = scheduler.Add(std::exchange(child, {}), owner, parent.promise().id, where);
    scheduler.Resume(scheduler.entries.size() - 1);
    // Suspend only if the child is still going; otherwise carry straight on.
    return scheduler.Find(childId) != nullptr;
}

}  // namespace engine
