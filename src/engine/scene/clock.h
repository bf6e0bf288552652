#pragma once

#include <cstdint>
#include <functional>

#include "engine/data/object.h"
#include "engine/scene/call_key.h"

/// The frame clock, in seconds. Scaled time is game time; unscaled time goes on while the game is paused.
namespace Time {
inline constexpr float PhysicsStep = 0.02f;
/// A longer frame counts as this long.
inline constexpr float LongestFrame = 1.0f / 3;

/// Inside a physics step this is the step.
float Delta();
float UnscaledDelta();
float Now();
float UnscaledNow();
float SinceSceneLoad();
/// Since launch, with long frames counted in full.
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);
/// 0 means no cap.
int32_t FrameRateCap();
void SetFrameRateCap(int32_t framesPerSecond);
}  // namespace Time

/// Runs early in the next frame, at any time scale: the way answers from outside arrive.
void CallNextFrame(Owner owner, std::function<void()> callback);
/// The same from any thread.
void CallOnMainThread(Owner owner, std::function<void()> callback);

/// A wall-clock timer: it outlives pause, and with WholeRun() as its owner, scenes too.
void StartTimer(Owner owner, double realSeconds, std::function<void()> callback, CallKey name = {});
void CancelTimer(Owner owner, CallKey name);
