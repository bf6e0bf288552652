/*
 * Plays a clip and its signals in game time. Each frame moves the position through Seek, which
 * poses the tree, then raises the signals passed, and at the end rewinds before reporting it. The
 * pose is made on first showing and kept, so rest values date from then.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/pose.h"
#include "engine/audio/audio_source.h"

DEFINE_TYPE(TimelineSignal) {
    FIELD(at);
    FIELD(sound);
    FIELD(call);
}

DEFINE_TYPE(Timeline) {
    FIELD(clip);
    FIELD(signals);
    FIELD(playOnEnable);
    FIELD(onFinished);
    FIELD(playing).RunTime();
    FIELD(position).RunTime();
    OPERATION(Play);
    OPERATION(Stop);
    OPERATION(Seek);
}

Timeline::Timeline() = default;
// Defined here because destroying the unique_ptr needs the full type of Pose, which the header
// only declares.
Timeline::~Timeline() = default;

float Timeline::Duration() const {
    float duration = clip ? clip->length : 0;
    // A signal at 3 seconds stretches a clip of 2 seconds to 3.
    for (const TimelineSignal& signal : signals) duration = std::max(duration, signal.at);
    return duration;
}

void Timeline::Play() { playing = true; }

void Timeline::Stop() {
    playing = false;
    position = 0;
}

void Timeline::Seek(float seconds) {
    position = Clamp(seconds, 0.0f, Duration());
    Show();
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::OnFrame() {
    if (!playing) return;
    const float from = position, to = from + Time::Delta();
    const bool ends = to >= Duration();
    Seek(to);
    const float reached = position;
    // A signal may stop the timeline or move it.
    const auto isUndisturbed = [&] { return playing && position == reached; };
    // A signal exactly at `to` waits for the next frame, so it is raised once; on the last frame
    // there is no next one, so it is let through.
    for (TimelineSignal& signal : signals)
        if (signal.at >= from && (signal.at < to || ends) && isUndisturbed()) Raise(signal);
    if (!ends || !isUndisturbed()) return;
    // Stopping first lets a handler of onFinished call Play and start again from zero.
    Stop();
    onFinished.Raise();
}

void Timeline::Show() {
    if (!clip) return;
    if (!pose) pose = std::make_unique<Pose>(Node(), true);
    pose->Lay(*clip, position);
    pose->Write(0);
}

void Timeline::Raise(TimelineSignal& signal) {
    if (signal.sound) Node()->GetOrAdd<AudioSource>()->PlayOneShot(signal.sound);
    signal.call.Raise();
}
