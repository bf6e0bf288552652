/*
 * Declares the menu button that shows the event's countdown. It computes no time itself: callers
 * pass the finished text, and the method they choose decides the colour.
 */
#pragma once

#include "engine/base/color.h"
#include "game/core/logged_behaviour.h"

class Button;
class EventSettings;
class Image;
class Text;
struct EventData;

/// The menu's event button, with the time to the event's start or end.
class UpdateEventTimer : public LoggedBehaviour {
    DECLARE_TYPE(UpdateEventTimer, LoggedBehaviour);

public:
    void UpdateEventData(const EventData& event);
    void NoFurtherEvents();
    void ShowTimeToStart(const std::string& time) { ShowTime(time, waitingColor); }
    void ShowTimeToEnd(const std::string& time) { ShowTime(time, runningColor); }
    void LogState(std::string_view state) const { Log(state); }

private:
    void OnCreate() override;
    void OnEnable() override;
    // Optional parts may be null and are skipped.
    void SetPartsEnabled(bool enabled);
    void ShowTime(const std::string& time, Color color);

    Ref<Text> timer;
    Ref<Image> cloakImage;
    Ref<SceneNode> noConnection;
    std::shared_ptr<EventSettings> eventSettings;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    // Despite the name, these also go off when the connection check fails, and come back on with
    // new event data.
    std::vector<Ref<SceneNode>> setDisabledOnNoFurtherEvents;
    Color waitingColor = Color::Red;
    Color runningColor = Color::Green;
};
