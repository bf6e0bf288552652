#pragma once

#include "engine/scene/component.h"

class AnimationClip;
class Pose;
class SoundClip;

/// Something that happens at one moment of a timeline.
struct TimelineSignal {
    DECLARE_RECORD(TimelineSignal);

    float at = 0;
    std::shared_ptr<SoundClip> sound;
    Binding<> call;
};

/// A scripted sequence in game time: a clip that moves and switches nodes and cameras, and signals along the way.
class Timeline : public Component {
    DECLARE_TYPE(Timeline, Component);

public:
    Timeline();
    ~Timeline() override;

    /// From the beginning, or from where Seek put it.
    void Play();
    /// Leaves everything as it stands, and rewinds.
    void Stop();
    /// Shows that moment without raising the signals on the way.
    void Seek(float seconds);

    bool IsPlaying() const { return playing; }
    float Position() const { return position; }
    float Duration() const;

    /// Raised on reaching the end.
    Binding<> onFinished;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;
    void Show();
    void Raise(TimelineSignal& signal);

    std::shared_ptr<AnimationClip> clip;
    std::vector<TimelineSignal> signals;
    bool playOnEnable = false;

    bool playing = false;
    float position = 0;
    std::unique_ptr<Pose> pose;
};
