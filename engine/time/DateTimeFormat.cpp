// Text forms of DateTime: standard and custom format patterns, their exact parse, and ISO 8601.
#include <array>
#include <cctype>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace Engine {

// The table is built on first use and lives until the program ends, so the reference can serve as
// a default argument. Months start at January, and days start at Sunday to match the DayOfWeek
// values that index them.
const DateTimeNames& DateTimeNames::Invariant() {
    static const DateTimeNames names{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        "AM",
        "PM",
    };
    return names;
}

namespace {
constexpr const char* kBadFormat = "Input string was not in a correct format.";
// Indexed by the number of missing fraction digits: seven digits make one tick, so a fraction of k
// digits is scaled by entry 7 - k.
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The invariant culture's standard patterns, by their one-letter name.
std::string_view StandardPattern(char name) {
    switch (name) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 'o':
        // Seven fraction digits keep every tick, and K records the kind, so this form loses
        // nothing but the zone's identity.
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        // The quoted Z is plain text: no conversion to UTC takes place when writing, and parsing
        // it leaves the kind Unspecified.
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: throw std::invalid_argument(kBadFormat);
    }
}

// A single character is looked up as a standard name and never read as a custom pattern, so "d"
// means the whole short date. "%d" is the way to ask for the day number alone.
std::string_view Resolve(std::string_view format) {
    if (format.empty()) return StandardPattern('G');
    return format.size() == 1 ? StandardPattern(format[0]) : format;
}

// Needs pos inside the format; the result is at least 1.
size_t RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// Letters outside this set, such as 'T', are literal text in a custom pattern.
bool IsSpecifier(char ch) { return std::string_view("yMdHhmsfFtKz").find(ch) != std::string_view::npos; }

// One step of the pattern: either a run of one specifier letter or a literal text.
struct Token {
    char specifier = 0;  // 0 for a literal
    size_t count = 0;
    std::string literal;
};

// Walks a pattern's steps in order: `visit(specifier, count, literal)` gets each run of one specifier
// letter (literal empty), or a piece of literal text (specifier 0). Quotes, '\\' and '%' follow the
// managed runtime's rules; a malformed pattern throws std::invalid_argument when its fault is reached.
template <class Visit>
void ForEachStep(std::string_view format, Visit visit) {
    // There is no step in the loop header: each branch moves i past exactly what it consumed.
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        if (IsSpecifier(ch)) {
            const size_t count = RepeatCount(format, i);
            visit(ch, count, std::string_view());
            i += count;
        } else if (ch == '\'' || ch == '"') {
            // The search is for the same quote character, so the other kind may stand inside as
            // text. A backslash has no special meaning between quotes.
            const size_t close = format.find(ch, i + 1);
            if (close == std::string_view::npos)
                throw std::invalid_argument(fmt::format("Cannot find a matching quote character for the character '{}'.", ch));
            // The literal is a view into the format, so a visitor that keeps it must copy it, as
            // Tokenize does. An empty pair of quotes gives an empty literal, which still separates
            // two runs of the same letter.
            visit(char{0}, size_t{0}, format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (ch == '\\' || ch == '%') {
            // Both characters need something after them. '%' also requires a specifier letter, so
            // "%%" and "%:" are malformed, whereas a backslash may precede any character.
            if (i + 1 >= format.size() || (ch == '%' && (format[i + 1] == '%' || !IsSpecifier(format[i + 1]))))
                throw std::invalid_argument(kBadFormat);
            if (ch == '\\')
                visit(char{0}, size_t{0}, format.substr(i + 1, 1));
            else
                visit(format[i + 1], size_t{1}, std::string_view());  // "%d": one specifier on its own
            i += 2;
        } else {
            // ':' and '/' are the invariant separators themselves
            visit(char{0}, size_t{0}, format.substr(i, 1));
            ++i;
        }
    }
}

// The pattern's steps, adjacent literal pieces joined (the parser matches each literal at once).
std::vector<Token> Tokenize(std::string_view format) {
    // For example, "HH':'mm" becomes H with count 2, the literal ":", and m with count 2.
    std::vector<Token> tokens;
    ForEachStep(format, [&tokens](char specifier, size_t count, std::string_view literal) {
        if (specifier != 0) {
            tokens.push_back({specifier, count, {}});
            return;
        }
        // A new literal token starts only at the beginning or after a specifier; otherwise the
        // text joins the previous one.
        if (tokens.empty() || tokens.back().specifier != 0) tokens.push_back({});
        tokens.back().literal += literal;
    });
    return tokens;
}

void AppendOffset(std::string& out, TimeSpan offset, size_t count) {
    const char sign = offset < TimeSpan::Zero ? '-' : '+';
    // The sign is taken separately and the minutes are made positive, so that division and
    // remainder give the right parts: -05:30 is 330 minutes, hence 5 and 30. Seconds in an offset
    // are dropped.
    const int64_t minutes = (offset.Ticks() < 0 ? -offset.Ticks() : offset.Ticks()) / TimeSpan::TicksPerMinute;
    auto to = std::back_inserter(out);
    // One letter gives "+5", two give "+05", and both leave out the minutes; three or more give
    // "+05:30".
    if (count == 1)
        fmt::format_to(to, "{}{}", sign, minutes / 60);
    else if (count == 2)
        fmt::format_to(to, "{}{:02}", sign, minutes / 60);
    else
        fmt::format_to(to, "{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// An Unspecified value counts as local time here, so 'z' writes the local offset for it.
TimeSpan LocalOffset(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero;
    return Clock::LocalZone()->OffsetAtLocal(value.Ticks());
}

void AppendFraction(std::string& out, const DateTime& value, char specifier, size_t count) {
    // Without this limit, 7 - count would wrap around and index outside the table.
    if (count > 7) throw std::invalid_argument(kBadFormat);
    // Extra digits are cut, not rounded: 1,234,567 ticks with count 3 give 123.
    int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond / kPowersOfTen[7 - count];
    if (specifier == 'f') {
        fmt::format_to(std::back_inserter(out), "{:0{}}", fraction, count);
        return;
    }
    size_t digits = count;
    // Strips trailing zeros while lowering the width with them, so leading zeros survive: 0.050 s
    // with "FFF" goes from 50 to 5 with width 2 and prints "05".
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    if (digits > 0) {
        fmt::format_to(std::back_inserter(out), "{:0{}}", fraction, digits);
    } else if (!out.empty() && out.back() == '.') {
        out.pop_back();  // "ss.FFF" of a whole second drops the point too
    }
}

void AppendSpecifier(std::string& out, const DateTime& value, char specifier, size_t n,
                     const DateTimeNames& names) {
    // The width is a minimum padded with zeros; a longer number is written in full.
    auto padded = [&out](int64_t number, size_t width) {
        fmt::format_to(std::back_inserter(out), "{:0{}}", number, width);
    };
    switch (specifier) {
        case 'y': {
            const int year = value.Year();
            // For 2005, "y" gives 5, "yy" gives 05, "yyy" gives 2005 and "yyyyy" gives 02005.
            if (n <= 2) padded(year % 100, n);
            else padded(year, n);
            break;
        }
        case 'M':
            if (n <= 2) padded(value.Month(), n);
            else out += (n == 3 ? names.abbreviatedMonthNames : names.monthNames)[value.Month() - 1];
            break;
        case 'd':
            if (n <= 2) padded(value.Day(), n);
            else out += (n == 3 ? names.abbreviatedDayNames : names.dayNames)[static_cast<int>(value.DayOfWeek())];
            break;
        // For hours, minutes and seconds, repeats beyond two change nothing.
        case 'H': padded(value.Hour(), std::min<size_t>(n, 2)); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': padded(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min<size_t>(n, 2)); break;
        case 'm': padded(value.Minute(), std::min<size_t>(n, 2)); break;
        case 's': padded(value.Second(), std::min<size_t>(n, 2)); break;
        case 'f':
        case 'F': AppendFraction(out, value, specifier, n); break;
        case 't': {
            const std::string& designator = value.Hour() < 12 ? names.amDesignator : names.pmDesignator;
            // A single 't' takes only the first byte; an empty designator adds nothing.
            out.append(designator, 0, n == 1 ? 1 : std::string::npos);
            break;
        }
        case 'z': AppendOffset(out, LocalOffset(value), n); break;
        // Unlike 'z', this writes nothing for an Unspecified value, which keeps the three kinds
        // apart in the text.
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) out += 'Z';
            else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, LocalOffset(value), 3);
            break;
        default: break;
    }
}

// ---- parsing ----

class Reader {
public:
    // Holds a view, so the text must outlive the reader. Public reads move pos_ only when they
    // succeed, and pos_ never passes the end of the text.
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // Between minDigits and maxDigits decimal digits; a number beyond int64 fails. A failed read
    // consumes nothing.
    bool Digits(size_t minDigits, size_t maxDigits, int64_t& value) {
        const size_t start = pos_;
        size_t count = 0;
        value = 0;
        // The cast matters because std::isdigit is undefined for negative char values, which bytes
        // above 127 can be.
        while (count < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            const int digit = text_[pos_] - '0';
            // Tests for overflow before multiplying, since signed overflow is undefined.
            if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
                pos_ = start;
                return false;
            }
            value = value * 10 + digit;
            ++pos_;
            ++count;
        }
        if (count >= minDigits) return true;
        pos_ = start;
        return false;
    }

    // The comparison is case-sensitive. Too little text left gives a shorter piece, which simply
    // doesn't match.
    bool Literal(std::string_view literal) {
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    bool Char(char ch) { return Literal(std::string_view(&ch, 1)); }

    bool Peek(char ch) const { return pos_ < text_.size() && text_[pos_] == ch; }

    // Index of the longest name matching here, ignoring case; -1 when none.
    template <size_t N>
    int Name(const std::array<std::string, N>& names) {
        int best = -1;
        size_t bestLength = 0;
        for (size_t i = 0; i < N; ++i) {
            const std::string& name = names[i];
            // Empty names are skipped, as they would match everywhere. Only a strictly longer name
            // replaces the best one, so a name that starts with another one wins, and the first of
            // two equal names is kept.
            if (name.empty() || name.size() <= bestLength || text_.size() - pos_ < name.size()) continue;
            bool same = true;
            for (size_t k = 0; k < name.size() && same; ++k)
                same = std::tolower(static_cast<unsigned char>(text_[pos_ + k])) ==
                       std::tolower(static_cast<unsigned char>(name[k]));
            if (same) {
                best = static_cast<int>(i);
                bestLength = name.size();
            }
        }
        // bestLength is still 0 when nothing matched, so a failed search doesn't move.
        pos_ += bestLength;
        return best;
    }

    // "+hh:mm", "+hhmm" or "+hh" (or "+h" when allowShort). A failed read consumes nothing.
    bool Offset(TimeSpan& offset, bool allowShort) {
        const size_t start = pos_;
        if (ReadOffset(offset, allowShort)) return true;
        pos_ = start;
        return false;
    }

private:
    // May return false with the sign or the hours already consumed; Offset puts the position back,
    // so call that one instead.
    bool ReadOffset(TimeSpan& offset, bool allowShort) {
        if (!Peek('+') && !Peek('-')) return false;
        const bool negative = Peek('-');
        ++pos_;
        int64_t hours = 0;
        int64_t minutes = 0;
        if (!Digits(allowShort ? 1 : 2, 2, hours)) return false;
        if (Char(':')) {
            // After a colon the minutes are required. Without one, a further digit must start a
            // two-digit minute: "+0530" is 5 and 30, while "+053" fails.
            if (!Digits(2, 2, minutes)) return false;
        } else if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (!Digits(2, 2, minutes)) return false;
        }
        // The hour and minute limits are separate, so the largest accepted offset is 14:59 either
        // way.
        if (hours > 14 || minutes > 59) return false;
        const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        // The sign applies to the sum, so "-03:30" is minus three and a half hours. The output is
        // written only on success.
        offset = TimeSpan(negative ? -ticks : ticks);
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Collects raw values; most are not range-checked until Compose builds the date. A date part of -1
// was absent from the pattern, while an absent time part is already midnight's zero.
struct ParsedFields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    bool twelveHour = false;
    int pm = -1;  // -1 none, 0 AM, 1 PM
    int dayOfWeek = -1;
    bool utc = false;
    std::optional<TimeSpan> offset;
};

// So 29 becomes 2029 and 30 becomes 1930.
int TwoDigitYear(int64_t value) {
    // Gregorian two-digit years run up to 2029.
    return static_cast<int>(value <= 29 ? 2000 + value : 1900 + value);
}

bool ReadSpecifier(Reader& reader, const Token& token, ParsedFields& fields, const DateTimeNames& names) {
    const size_t n = token.count;
    int64_t number = 0;
    switch (token.specifier) {
        case 'y':
            // A single 'y' takes one or two digits; longer runs take exactly as many digits as
            // letters.
            if (n == 1 ? !reader.Digits(1, 2, number) : !reader.Digits(n, n, number)) return false;
            // Comes before the narrowing to int, which a long run of digits could overflow. Year 0
            // passes here and fails in Compose.
            if (number > DateTime::MaxValue.Year()) return false;
            fields.year = n <= 2 ? TwoDigitYear(number) : static_cast<int>(number);
            return true;
        case 'M':
            if (n >= 3) {
                const int index = reader.Name(n == 3 ? names.abbreviatedMonthNames : names.monthNames);
                fields.month = index + 1;
                return index >= 0;
            }
            // "M" takes two digits when it can, "MM" insists on two. With "Md", the text "123"
            // reads as month 12, day 3.
            if (!reader.Digits(n, 2, number)) return false;
            fields.month = static_cast<int>(number);
            return true;
        case 'd':
            if (n >= 3) {
                // A weekday name doesn't help to find the date; Compose only checks it against the
                // result.
                fields.dayOfWeek = reader.Name(n == 3 ? names.abbreviatedDayNames : names.dayNames);
                return fields.dayOfWeek >= 0;
            }
            if (!reader.Digits(n, 2, number)) return false;
            fields.day = static_cast<int>(number);
            return true;
        case 'H':
        case 'h':
        case 'm':
        case 's': {
            if (!reader.Digits(std::min<size_t>(n, 2), 2, number)) return false;
            const int value = static_cast<int>(number);
            // 'H' and 'h' fill the same field; twelveHour makes Compose hold the hour to 1..12
            // when there is no AM/PM mark.
            if (token.specifier == 'm') fields.minute = value;
            else if (token.specifier == 's') fields.second = value;
            else fields.hour = value;
            if (token.specifier == 'h') fields.twelveHour = true;
            return true;
        }
        case 'f':
        case 'F': {
            // 'f' takes exactly n digits, 'F' up to n.
            if (n > 7) return false;
            size_t read = 0;
            int64_t fraction = 0;
            // Digits are read one at a time so that leading zeros count: "05" gives fraction 5
            // with read 2, scaled by 100,000 to 500,000 ticks, or 0.05 s.
            while (read < n && reader.Digits(1, 1, number)) {
                fraction = fraction * 10 + number;
                ++read;
            }
            if (token.specifier == 'f' && read != n) return false;
            fields.fractionTicks = fraction * kPowersOfTen[7 - read];
            return true;
        }
        case 't': {
            const std::string& am = names.amDesignator;
            const std::string& pm = names.pmDesignator;
            // The order sets the meaning of the result: index 0 is AM and index 1 is PM, as in
            // fields.pm.
            const std::array<std::string, 2> designators = {n == 1 ? am.substr(0, 1) : am, n == 1 ? pm.substr(0, 1) : pm};
            fields.pm = reader.Name(designators);
            return fields.pm >= 0;
        }
        case 'z': {
            TimeSpan offset;
            // The letter count only decides whether one hour digit is enough; minutes are accepted
            // for any count.
            if (!reader.Offset(offset, n == 1)) return false;
            fields.offset = offset;
            return true;
        }
        case 'K': {
            if (reader.Char('Z') || reader.Char('z')) {
                fields.utc = true;
                return true;
            }
            TimeSpan offset;
            // A malformed offset stays unread, so the next token or the end-of-text check rejects
            // it.
            if (reader.Offset(offset, false)) fields.offset = offset;
            return true;  // no zone at all is an unspecified time
        }
        default: return false;
    }
}

// Takes the fields by value because it fills in missing parts. Completion and the 12-hour
// adjustment must come before the DateTime is built.
std::optional<DateTime> Compose(ParsedFields fields) {
    if (fields.year == -1 || fields.month == -1 || fields.day == -1) {
        // Read once, so that year, month and day come from the same moment even around midnight.
        const DateTime now = Clock::Now();
        // Today's month and day are used only when no date part was given. A year alone means
        // January 1, and a year with a month means day 1 of it.
        if (fields.month == -1 && fields.day == -1) {
            if (fields.year == -1) {
                fields.year = now.Year();
                fields.month = now.Month();
                fields.day = now.Day();
            } else {
                fields.month = 1;
                fields.day = 1;
            }
        } else {
            if (fields.year == -1) fields.year = now.Year();
            if (fields.month == -1) fields.month = 1;
            if (fields.day == -1) fields.day = 1;
        }
    }
    // With a mark, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; an hour such as 13 is
    // refused.
    if (fields.pm != -1) {
        if (fields.hour > 12) return std::nullopt;
        if (fields.pm == 1 && fields.hour < 12) fields.hour += 12;
        if (fields.pm == 0 && fields.hour == 12) fields.hour = 0;
    } else if (fields.twelveHour && (fields.hour < 1 || fields.hour > 12)) {
        return std::nullopt;
    }
    // The constructor does the range checks, so February 30 or minute 60 throws there and turns
    // into an empty result here.
    try {
        DateTime value = DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second)
                             .AddTicks(fields.fractionTicks);
        // Compared with the date as written, before a zone conversion could move it to another
        // day.
        if (fields.dayOfWeek != -1 && static_cast<int>(value.DayOfWeek()) != fields.dayOfWeek) return std::nullopt;
        if (fields.utc) return DateTime::SpecifyKind(value, DateTimeKind::Utc);
        // Removing the offset gives UTC: 12:00 at +02:00 is 10:00 UTC, which is then shown in the
        // local zone. If that step leaves the range, the constructor throws and the result is
        // empty.
        if (fields.offset) return DateTime(value.Ticks() - fields.offset->Ticks(), DateTimeKind::Utc).ToLocalTime();
        return value;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}
}  // namespace

std::string DateTime::ToString(std::string_view format, const DateTimeNames& names) const {
    std::string out;
    AppendTo(out, format, names);
    return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format, const DateTimeNames& names) const {
    // A fault late in the pattern is found only after earlier steps have been appended, so the old
    // length is kept to cut them off again.
    const size_t start = out.size();
    try {
        ForEachStep(Resolve(format), [&](char specifier, size_t count, std::string_view literal) {
            if (specifier == 0) out += literal;
            else AppendSpecifier(out, *this, specifier, count, names);
        });
    } catch (...) {
        out.resize(start);
        throw;
    }
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const DateTimeNames& names) {
    std::vector<Token> tokens;
    // The whole pattern is split before any text is read, so a malformed one gives an empty result
    // whatever the text is.
    try {
        tokens = Tokenize(Resolve(format));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    Reader reader(text);
    ParsedFields fields;
    // Tokens are matched strictly left to right with no going back, so a greedy read can make a
    // later token fail.
    for (const Token& token : tokens) {
        const bool ok = token.specifier == 0 ? reader.Literal(token.literal) : ReadSpecifier(reader, token, fields, names);
        if (!ok) return std::nullopt;
    }
    if (!reader.AtEnd()) return std::nullopt;
    return Compose(fields);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const DateTimeNames& names) {
    // A malformed format and a text that doesn't fit both end in the same exception.
    if (auto value = TryParseExact(text, format, names)) return *value;
    throw std::invalid_argument("String was not recognized as a valid DateTime.");
}

std::optional<DateTime> DateTime::TryParseIso8601(std::string_view text) {
    Reader reader(text);
    ParsedFields fields;
    int64_t year = 0, month = 0, day = 0;
    // The reads run in order and stop at the first failure. All three date parts are required, so
    // Compose never has to ask the clock here.
    if (!reader.Digits(4, 4, year) || !reader.Char('-') || !reader.Digits(2, 2, month) || !reader.Char('-') ||
        !reader.Digits(2, 2, day))
        return std::nullopt;
    fields.year = static_cast<int>(year);
    fields.month = static_cast<int>(month);
    fields.day = static_cast<int>(day);
    // Time and zone are read only inside this branch: a bare date is midnight and Unspecified, and
    // "2024-05-01Z" fails at the end check.
    if (reader.Char('T') || reader.Char(' ')) {
        int64_t hour = 0, minute = 0, second = 0;
        if (!reader.Digits(2, 2, hour) || !reader.Char(':') || !reader.Digits(2, 2, minute)) return std::nullopt;
        if (reader.Char(':')) {
            if (!reader.Digits(2, 2, second)) return std::nullopt;
            if (reader.Char('.')) {
                int64_t digit = 0;
                size_t read = 0;
                int64_t fraction = 0;
                // Digits past the seventh are consumed but not added: ".123456789" gives 1,234,567
                // ticks, and ".5" gives 5 times 1,000,000.
                while (reader.Digits(1, 1, digit)) {
                    if (read < 7) fraction = fraction * 10 + digit;
                    ++read;
                }
                if (read == 0) return std::nullopt;
                // The cap keeps the index from wrapping when more than seven digits were read.
                fields.fractionTicks = fraction * kPowersOfTen[7 - std::min<size_t>(read, 7)];
            }
        }
        fields.hour = static_cast<int>(hour);
        fields.minute = static_cast<int>(minute);
        fields.second = static_cast<int>(second);
        if (reader.Char('Z')) {
            fields.utc = true;
        } else if (TimeSpan offset; reader.Offset(offset, false)) {
            fields.offset = offset;
        }
    }
    // Also catches a malformed zone, since a failed Offset leaves its text unread.
    if (!reader.AtEnd()) return std::nullopt;
    return Compose(fields);
}

}  // namespace Engine
