/*
 * Converts between tick counts, calendar dates and text, and keeps the clock that the whole
 * process reads. Dates are counted in days from the first day of year 1, and sums are clamped to
 * the supported range. The current time starts at WallClock::World, which is either the system
 * clock or a held value; UtcNow adds the device's shift, and Now converts that to local time. The
 * clock's state lives in three atomics.
 */
#include "engine/base/date_time.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace {
constexpr int64_t Second = TimeSpan::TicksPerSecond;
constexpr int64_t Minute = 60 * Second;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
// Days from the start of year 1 to the start of 1970.
constexpr int64_t UnixEpoch = 719'162 * Day;
constexpr int64_t FileTimeEpoch = 584'388 * Day;
// The last tick of the year 9999.
constexpr int64_t LastTick = 3'652'059 * Day - 1;

std::atomic<bool> clockIsHeld;
std::atomic<int64_t> heldTicks;
std::atomic<int64_t> deviceShift;

std::chrono::sys_days DayOf(DateTime time) {
    // Division rounds down to the day only because ticks are not negative.
    return std::chrono::sys_days(std::chrono::days(time.ticks / Day - UnixEpoch / Day));
}

std::chrono::year_month_day CalendarOf(DateTime time) { return {DayOf(time)}; }

TimeSpan LocalOffsetAt(int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - UnixEpoch) / Second;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is cut to whole minutes, which is also all that ToText writes.
    return {local.tm_gmtoff / 60 * Minute};
}

// The offset depends on the universal time, which is not known yet. The inner lookup treats the
// local reading as universal, and the outer one repeats it at the corrected time, which matters
// near a daylight-saving change.
TimeSpan LocalOffsetOf(DateTime local) { return LocalOffsetAt(local.ticks - LocalOffsetAt(local.ticks).ticks); }

/// Takes the pieces of a date or span off the front of a text, and remembers whether all of them were there.
struct TimeText {
    std::string_view rest;
    bool valid = true;

    bool Skip(char c) {
        const bool found = rest.starts_with(c);
        if (found) rest.remove_prefix(1);
        return found;
    }
    // A failure sticks, so a caller can read a whole text and check once at the end.
    void Expect(char c) { valid &= Skip(c); }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    // Surplus digits stay in the text, where the next Expect or the final IsWhole refuses them.
    // The number is returned even when it is invalid.
    int Digits(int fewest, int most, int largest) {
        int count = 0;
        int number = 0;
        for (; count < most && AtDigit(); ++count, rest.remove_prefix(1)) number = number * 10 + (rest[0] - '0');
        valid &= count >= fewest && number <= largest;
        return number;
    }

    int64_t Clock() {
        int64_t ticks = Digits(2, 2, 23) * Hour;
        Expect(':');
        ticks += Digits(2, 2, 59) * Minute;
        if (Skip(':')) ticks += Digits(2, 2, 59) * Second;
        if (!Skip('.')) return ticks;
        valid &= AtDigit();
        // Each digit weighs a tenth of the one before, so ".5" adds 5,000,000 ticks. After seven
        // digits the weight is 0, and further digits are read but add nothing.
        for (int64_t weight = Second / 10; AtDigit(); weight /= 10) ticks += Digits(1, 1, 9) * weight;
        return ticks;
    }

    bool IsWhole() const { return valid && rest.empty(); }
};
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Longest = 9e18;
    // The limit lies just inside the 64-bit range, since rounding a larger value would be
    // undefined. Not-a-number becomes zero.
    return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * TicksPerSecond, -Longest, Longest))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view written) {
    TimeText text{written};
    const bool negative = text.Skip('-');
    int64_t ticks = 0;
    // A dot before the first colon marks a day count, as in "1.02:00:00"; a later dot starts a
    // fraction. A missing dot is found at the largest position, so the test fails.
    if (text.rest.find('.') < text.rest.find(':')) {
        // Seven digits of days still fit in 64 bits once turned into ticks.
        ticks = text.Digits(1, 7, 9'999'999) * Day;
        text.Expect('.');
    }
    ticks += text.Clock();
    return text.IsWhole() ? std::optional(TimeSpan{negative ? -ticks : ticks}) : std::nullopt;
}

std::string TimeSpan::ToText() const {
    std::string text = ticks < 0 ? "-" : "";
    // Each part of a negative span is itself negative, so the sign is written once and the parts
    // lose theirs: -90 seconds gives "-00:01:30".
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (ticks % ::Second != 0) text += fmt::format(".{:07}", std::abs(ticks % ::Second));
    return text;
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return WallClock::World() + TimeSpan{deviceShift}; }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The leading colons reach the tick constants, which the members of the same names would
    // otherwise hide.
    const int64_t clock = hour * ::Hour + minute * ::Minute + second * ::Second;
    return DateTime{UnixEpoch, kind} + TimeSpan{date.time_since_epoch().count() * ::Day + clock};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Clamping before the multiplication keeps huge inputs from overflowing.
    return DateTime{UnixEpoch, Kind::Utc} +
           TimeSpan{Clamp(seconds, -LastTick / ::Second, LastTick / ::Second) * ::Second};
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) { return DateTime{FileTimeEpoch, Kind::Utc} + TimeSpan{fileTime}; }

std::optional<DateTime> DateTime::Parse(std::string_view written) {
    TimeText text{Trim(written)};
    const int year = text.Digits(4, 4, 9999);
    text.Expect('-');
    const int month = text.Digits(2, 2, 12);
    text.Expect('-');
    const int day = text.Digits(2, 2, 31);
    // The calendar check refuses days such as 30 February, which FromParts would carry into March.
    if (!text.valid || year < 1 || !(std::chrono::year(year) / month / day).ok()) return std::nullopt;

    DateTime time = FromParts(year, month, day);
    if (text.Skip('T') || text.Skip(' ')) time = time + TimeSpan{text.Clock()};
    if (text.Skip('Z')) {
        time.kind = Kind::Utc;
    } else if (const bool ahead = text.Skip('+'); ahead || text.Skip('-')) {
        const TimeSpan offset{text.Clock()};
        // Removing the offset gives universal time, so 12:00+02:00 becomes 10:00. The kind is
        // still unspecified, which ToLocal takes as universal and moves to the device's zone.
        time = (ahead ? time - offset : time + offset).ToLocal();
    }
    return text.IsWhole() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::ToUtc() const {
    return kind == Kind::Utc ? *this : DateTime{ticks, Kind::Utc} - LocalOffsetOf(*this);
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + LocalOffsetAt(ticks);
}

int64_t DateTime::ToUnixSeconds() const { return (ToUtc().ticks - UnixEpoch) / ::Second; }
// An unspecified kind is taken as universal here, whereas ToUnixSeconds goes through ToUtc and
// takes it as local.
int64_t DateTime::ToFileTimeUtc() const { return (kind == Kind::Local ? ToUtc().ticks : ticks) - FileTimeEpoch; }

int32_t DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int32_t DateTime::Month() const { return static_cast<int32_t>(static_cast<unsigned>(CalendarOf(*this).month())); }
int32_t DateTime::Day() const { return static_cast<int32_t>(static_cast<unsigned>(CalendarOf(*this).day())); }
// 1 January counts as day 1, hence the added one.
int32_t DateTime::DayOfYear() const { return (*this - FromParts(Year(), 1, 1)).Days() + 1; }
int32_t DateTime::DayOfWeek() const { return static_cast<int32_t>(std::chrono::weekday(DayOf(*this)).c_encoding()); }
TimeSpan DateTime::TimeOfDay() const { return {ticks % ::Day}; }

std::string DateTime::ToText() const {
    const std::string text = fmt::format("{}.{:07}", Format("yyyy-MM-ddTHH:mm:ss"), ticks % ::Second);
    if (kind != Kind::Local) return kind == Kind::Utc ? text + "Z" : text;
    const TimeSpan offset = LocalOffsetOf(*this);
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int32_t> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                          {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // Marks are matched by case and replaced wherever they occur, even inside a word. The mark's
    // length sets the zero padding, so March gives "03".
    for (const auto& [mark, number] : parts) text = ReplaceAll(text, mark, fmt::format("{:0{}}", number, mark.size()));
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The inner clamp keeps the sum within 64 bits, and the outer one keeps the result within the
    // calendar.
    return {Clamp<int64_t>(ticks + Clamp(span.ticks, -LastTick, LastTick), 0, LastTick), kind};
}

namespace WallClock {
DateTime World() {
    if (clockIsHeld) return {heldTicks, DateTime::Kind::Utc};
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds become ticks of 100 ns.
    return {UnixEpoch + sinceEpoch.count() / 100, DateTime::Kind::Utc};
}

void Hold(DateTime start) {
    // The time is stored before the flag, so a thread that sees the clock held does not read the
    // ticks from before this call.
    heldTicks = start.ToUtc().ticks;
    clockIsHeld = true;
}

// Has no visible effect unless the clock is held, and the next Hold overwrites it.
void Advance(TimeSpan span) { heldTicks += span.ticks; }
// Shifts add up, and World does not see them.
void ShiftDevice(TimeSpan span) { deviceShift += span.ticks; }

void Release() {
    clockIsHeld = false;
    deviceShift = 0;
}
}  // namespace WallClock
