#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/ui/pointer/pointer_handler.h"

inline bool IsListening(const PointerHandler& handler) { return handler.TakesPointer(); }
inline bool IsListening(const DragHandler& handler) { return handler.TakesDrags(); }

/// The running components of a node that are pointer or drag handlers, and listening.
template <class Handler>
std::vector<Ref<Handler>> Receivers(const SceneNode& node) {
    std::vector<Ref<Handler>> handlers = node.GetAll<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) {
        return !handler.template As<Component>()->IsRunning() || !IsListening(*handler);
    });
    return handlers;
}

/// The first node that has any, from this one upwards.
template <class Handler>
Ref<SceneNode> NearestReceiver(Ref<SceneNode> node) {
    while (node && Receivers<Handler>(*node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(Ref<SceneNode> node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Handler>& handler : Receivers<Handler>(*node)) {
        Guarded("pointer", [&] { (handler.Get()->*callback)(event); });
    }
}

/// Reaches even a handler that was switched off since the press, or a trigger would stay pulled.
inline void SendRelease(Ref<SceneNode> node, const PointerEvent& event) {
    if (!node) return;
    for (const Ref<PointerHandler>& handler : node->GetAll<PointerHandler>()) {
        Guarded("pointer", [&] { handler->OnPointerUp(event); });
    }
}
