#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, counted in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// Reads the form that ToText writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerSecond / 86400); }
    int32_t Hours() const { return static_cast<int32_t>(ticks / TicksPerSecond / 3600 % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(ticks / TicksPerSecond / 60 % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(ticks / TicksPerSecond % 60); }
    /// Gives [-][d.]hh:mm:ss[.fffffff].
    std::string ToText() const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and clock, in ticks since the year 1; comparing and subtracting ignore its kind.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static const DateTime MinValue;

    /// The device's clock, which the player can set wrong.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// A file time counts ticks since 1601 in universal time.
    static DateTime FromFileTimeUtc(int64_t fileTime);
    /// Reads ISO 8601: "Z" gives universal time, an offset local time, and neither an unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);

    /// An unspecified kind is taken to be the other one.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    int64_t ToUnixSeconds() const;
    int64_t ToFileTimeUtc() const;

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    /// Sunday is 0.
    int32_t DayOfWeek() const;
    int32_t Hour() const { return TimeOfDay().Hours(); }
    int32_t Minute() const { return TimeOfDay().Minutes(); }
    int32_t Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    /// The same day at midnight.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// ISO 8601 with seven fraction digits, then "Z", the offset or nothing, by kind.
    std::string ToText() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string Format(std::string_view pattern) const;

    /// Stays within the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }
};
inline constexpr DateTime DateTime::MinValue{};

/// The time of day for the whole process; it outlives a run and any thread may read it.
namespace WallClock {
/// The true universal time, as a backend would tell it.
DateTime World();
/// From now on the clock stands at `start` and moves only by Advance.
void Hold(DateTime start);
void Advance(TimeSpan span);
/// Sets the device's clock ahead of the world's by a further `span`.
void ShiftDevice(TimeSpan span);
/// Back to the machine's clock, with the device set right.
void Release();
}  // namespace WallClock
