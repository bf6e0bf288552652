#pragma once

#include <string>

/// What the game may know of the machine.
namespace platform::Device {
enum class System { Desktop, Android, Ios };
enum class Reachability { None, Carrier, LocalNetwork };
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

System RunsOn();
inline bool IsMobile() { return RunsOn() != System::Desktop; }
inline Orientation CurrentOrientation() { return Orientation::LandscapeLeft; }

std::string Name();
std::string Model();
std::string OperatingSystem();
/// Random, and kept in the data folder beyond anything that the game clears.
std::string UniqueId();
/// The two halves of a locale such as en_US; empty when it has none.
std::string Language();
std::string Country();
/// A backend on this machine counts as a local network.
Reachability CurrentReachability();
}  // namespace platform::Device
