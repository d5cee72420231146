/*
 * Compares each pointer's sample with the state kept from the previous call and sends the matching
 * hooks. Process raycasts once per sample, updates hover first, then picks Press, Move or Release
 * from the old and new button state. Press chooses the click and drag targets, Move and Release
 * work on those, and Release clears them. Pointers without a sample are released and forgotten.
 */
#include "engine/ui/EventSystem.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHooks.h"

void EventSystem::Process(const std::vector<PointerSample>& samples, const Raycaster& raycast, float now) {
    std::set<int> seen;
    for (const PointerSample& sample : samples) {
        seen.insert(sample.id);
        auto [it, fresh] = pointers_.try_emplace(sample.id);
        State& s = it->second;
        s.data.pointerId = sample.id;
        // Must come before the position is overwritten. A new pointer has no earlier position, so
        // its first delta is zero.
        s.data.delta = fresh ? Vector2() : sample.position - s.data.position;
        s.data.position = sample.position;
        GameObject* hit = raycast ? raycast(sample.position) : nullptr;
        // Runs before the press, so an object gets its enter before its down, even for a finger
        // that lands on it directly.
        Hover(s, hit);
        if (sample.down && !s.down) {
            s.data.button = sample.button;
            Press(s, hit, now);
        } else if (sample.down) {
            Move(s);
        } else if (s.down) {
            Release(s, hit, now);
        }
        s.down = sample.down;
    }
    // A finger that is gone lifted where it was last seen.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        State& s = it->second;
        s.data.delta = Vector2();
        // Released at the last known position, so lifting over the pressed object still counts as
        // a click; the hover call after it then sends the exits.
        if (s.down) Release(s, raycast ? raycast(s.data.position) : nullptr, now);
        Hover(s, nullptr);
        it = pointers_.erase(it);
    }
}

void EventSystem::Hover(State& s, GameObject* hit) {
    GameObject* old = s.data.pointerEnter.get();
    if (old == hit) return;
    // Exit the objects left, enter the objects reached; shared parents stay entered.
    std::vector<GameObject*> oldChain, newChain;
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent())
        oldChain.push_back(t->gameObject());
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        newChain.push_back(t->gameObject());
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) {
        for (GameObject* x : v)
            if (x == g) return true;
        return false;
    };
    // Held as Refs and tested before each send, because an earlier handler may destroy an object
    // further down the list.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* g : oldChain)
        if (!contains(newChain, g)) exits.emplace_back(g);
    // Walks the new chain backwards so that parents are entered before their children; exits go
    // from child to parent.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!contains(oldChain, *it)) enters.emplace_back(*it);
    s.data.pointerEnter = hit;
    for (auto& g : exits)
        if (g) PointerHooks::Send(g, PointerHook::Exit, s.data);
    for (auto& g : enters)
        if (g) PointerHooks::Send(g, PointerHook::Enter, s.data);
}

void EventSystem::Press(State& s, GameObject* hit, float now) {
    PointerEventData& d = s.data;
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.rawPointerPress = hit;
    GameObject* press = PointerHooks::SendUpwards(hit, PointerHook::Down, d);
    // Nothing took the down, so the nearest click handler becomes the press target; otherwise an
    // object with just a click hook could not be clicked.
    if (!press) press = PointerHooks::FindHandler(hit, PointerHook::Click);
    // The interval runs from the release of the last click to this press. With 0.3 seconds, a
    // click at 1.0 and a press at 1.2 on the same object count as 2; a press at 1.4 starts again
    // at 1.
    if (press && press == s.lastClick.get() && now - d.clickTime < multiClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.pointerPress = press;
    GameObject* drag = PointerHooks::FindHandler(hit, PointerHook::Drag);
    if (!drag) drag = PointerHooks::FindHandler(hit, PointerHook::BeginDrag);
    d.pointerDrag = drag;
}

void EventSystem::Move(State& s) {
    PointerEventData& d = s.data;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging && (d.position - d.pressPosition).magnitude() >= dragThreshold) {
        PointerHooks::Send(drag, PointerHook::BeginDrag, d);
        d.dragging = true;
        // Dragging away from a separate press target cancels its click.
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            PointerHooks::Send(press, PointerHook::Up, d);
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Reads the target again, since the begin-drag handler may have destroyed it. The move that
    // crosses the threshold therefore sends begin-drag and drag together.
    if (d.dragging && d.IsPointerMoving() && d.pointerDrag)
        PointerHooks::Send(d.pointerDrag, PointerHook::Drag, d);
}

void EventSystem::Release(State& s, GameObject* hit, float now) {
    PointerEventData& d = s.data;
    if (GameObject* press = d.pointerPress.get()) {
        PointerHooks::Send(press, PointerHook::Up, d);
        GameObject* clickTarget = PointerHooks::FindHandler(hit, PointerHook::Click);
        // The nearest click handler under the release must be the object that took the press. An
        // object that handles both press and drag keeps its click even after a drag.
        if (d.eligibleForClick && clickTarget == press) {
            d.clickTime = now;
            s.lastClick = press;
            PointerHooks::Send(press, PointerHook::Click, d);
        }
    }
    if (d.dragging && d.pointerDrag) PointerHooks::Send(d.pointerDrag, PointerHook::EndDrag, d);
    // Cleared after the hooks, which still receive the press and drag targets in the event data.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.rawPointerPress = nullptr;
}

// Leaves `down` set, so a pointer still held does not start a new press at its next sample: it
// moves without a drag target and its release finds no press target, hence no click.
void EventSystem::CancelAll() {
    for (auto& [id, s] : pointers_) {
        PointerEventData& d = s.data;
        if (s.down && d.pointerPress) PointerHooks::Send(d.pointerPress, PointerHook::Up, d);
        if (d.dragging && d.pointerDrag) PointerHooks::Send(d.pointerDrag, PointerHook::EndDrag, d);
        d.dragging = false;
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.pointerDrag = nullptr;
    }
}

const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    // Points into the map, so it is valid until Process drops that pointer.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = Pointer(id);
    return d && d->pointerEnter;
}
