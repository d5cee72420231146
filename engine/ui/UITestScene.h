#pragma once

// Helpers for the interface tests: a screen canvas, elements on it and a
// scripted mouse. Header only; used by the *_test.cpp files.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// An element with point anchors at `anchor`, centred (pivot 0.5) at `pos` from the anchor.
template <class T = RectTransform>
T* MakeElement(const std::string& name, Transform* parent, const Vector2& pos, const Vector2& size,
               const Vector2& anchor = Vector2(0.5f, 0.5f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    if constexpr (std::is_same_v<T, RectTransform>)
        return rt;
    else {
        T* t = go->GetComponent<T>();
        return t ? t : go->AddComponent<T>();
    }
}

// Moves the scripted mouse; takes effect at the next frame's start.
inline void Mouse(const Vector2& p, bool down) {
    Input::SetScriptedMousePosition(p);
    Input::SetScriptedMouseButton(0, down);
}

// Press at `p` in one frame and release there in the next.
inline void Click(Engine& engine, const Vector2& p) {
    Mouse(p, true);
    engine.Step(1);
    Mouse(p, false);
    engine.Step(1);
}

}  // namespace uitest
