// Tests of number::readWholeAngle(): the coordinates people paste, written
// every way web pages, maps and GPS exports write them, and the texts that
// look close but must not be split.

#include "number/whole_angle.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The expected reading, as a text: "D|M|S|sign|letter", where sign is "-"
// for a minus sign and letter the hemisphere; "none" for no whole angle.
std::string described(const std::optional<number::WholeAngle> &angle)
{
    if (!angle)
        return "none";
    const std::string letter = angle->hemisphere ? std::string(1, angle->hemisphere) : std::string();
    return angle->degrees + "|" + angle->minutes + "|" + angle->seconds + "|" + (angle->minusSign ? "-" : "") + "|" +
           letter;
}

// A text as a row's name: line breaks and tabs shown as escapes.
std::string shown(std::string_view text)
{
    std::string name;
    for (const char c : text)
        name += c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    return name;
}

// A long text as its size and its end.
std::string abbreviated(const std::string &text)
{
    if (text.size() <= 40)
        return '"' + text + '"';
    return std::to_string(text.size()) + " bytes ending \"" + text.substr(text.size() - 20) + '"';
}

} // namespace

TEST(WholeAngle, Reads)
{
    static const struct
    {
        const char *text;
        const char *expected;
    } rows[] = {
        // What people paste.
        {"48°51'24\"N", "48|51|24||N"},
        {"2° 21′ 3″ W", "2|21|3||W"},
        {"N 45° 12.608'", "45|12.608|||N"},
        {"-33°52'4,6\"", "33|52|4,6|-|"},
        {"45:12:36", "45|12|36||"},
        {"48°51'24.0\"N 2°21'03.0\"E", "48|51|24.0||N"},
        {"45d12m36s", "45|12|36||"},
        {"45:12", "45|12|||"},
        {"45°36\"", "45||36||"},
        {"48.8566° N", "48.8566||||N"},
        {"48º 51’ 24” n", "48|51|24||N"},
        {"48˚51´24´´", "48|51|24||"},
        {"45°12'36''", "45|12|36||"},
        {"45°12′36′′", "45|12|36||"},
        {"45D 12m 36s S", "45|12|36||S"},
        {"−33°52'", "33|52||-|"},
        {"+45°12'", "45|12|||"},
        {"S -33°52'", "33|52||-|S"},
        {"o 2°21'", "2|21|||O"},
        {"2°21'O", "2|21|||O"},
        {"-45:12:36 S", "45|12|36|-|S"},
        {"Position : 48°51'24\"N, 2°21'03\"E", "48|51|24||N"},
        {"\t48°\n51'", "48|51|||"},
        // A letter before wins: the one after belongs to the next angle.
        {"N 45° 12.608' W 122° 30.000'", "45|12.608|||N"},
        {"N 45°12' S", "45|12|||N"},
        // A text after the angle is left alone.
        {"45°12'abc", "45|12|||"},
        {"48°51' est la latitude", "48|51|||"},

        // Near misses: no whole angle.
        {"", "none"},
        {"N", "none"},
        {"45.21", "none"},
        {"12abc", "none"},
        {"45 12 36", "none"},
        {"45'", "none"},
        {"°12'", "none"},
        {"45°", "none"},
        {"45° and 48°51'N", "none"},
        {"--45°12'", "none"},
        {"+-45°12'", "none"},
        {"-−45°12'", "none"},
        {"x45°12'", "none"},
        {"1e45°12'", "none"},
        {"1.2.45°12'", "none"},
        {"10-45°12'", "none"},
        {"45days 12m", "none"},
        {"45°12min", "none"},
        {"45° Nord", "none"},
        {"IN 45°", "none"},
        {"45°12'36", "none"},
        {"N 45° 12.608", "none"},
        {"45°12'36'", "none"},
        {"1:2:3:4", "none"},
        {"12:", "none"},
        {"45:12:36e5", "45|12|36||"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(shown(row.text));
        EXPECT_EQ(described(number::readWholeAngle(row.text)), row.expected);
    }
}

TEST(WholeAngle, NegativeFromSignOrHemisphere)
{
    static const struct
    {
        const char *text;
        bool negative;
    } rows[] = {
        {"45°12'S", true}, {"45°12'W", true}, {"45°12'O", true}, {"-45°12'", true},
        {"-45°12' S", true}, {"-45°12' N", true}, {"s 45°12'", true},
        {"45°12'N", false}, {"45°12'E", false}, {"45°12'", false}, {"+45°12'", false}, {"e 45°12'", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const auto angle = number::readWholeAngle(row.text);
        ASSERT_TRUE(angle);
        EXPECT_EQ(angle->negative(), row.negative);
    }
}

// A megabyte of marks, blanks or digits: read in one pass, the same answer
// as the short text.
TEST(WholeAngle, MegabyteTexts)
{
    constexpr std::size_t megabyte = 1 << 20;
    const struct
    {
        const char *name;
        std::string text;
        std::string expected;
    } rows[] = {
        {"degree marks", std::string(megabyte / 2, '\xc2') + std::string(megabyte / 2, '\xb0'), "none"},
        {"degree marks, then an angle", repeated("\xc2\xb0", megabyte / 2) + "45°12'", "45|12|||"},
        {"apostrophes after an angle", "45°12'36\" " + std::string(megabyte, '\''), "45|12|36||"},
        {"blanks between the parts", "45°" + std::string(megabyte, ' ') + "12'", "45|12|||"},
        {"digits before a degree mark", std::string(megabyte, '7') + "°N", std::string(megabyte, '7') + "||||N"},
        {"numbers with no mark", repeated("1 ", megabyte / 2), "none"},
        {"signs", std::string(megabyte, '-') + "45°12'", "none"},
        {"colons", repeated("1:", megabyte / 2), "none"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string actual = described(number::readWholeAngle(row.text));
        // Compared whole, shown short: a failure prints no megabyte.
        EXPECT_TRUE(actual == row.expected) << "got " << abbreviated(actual) << ", expected " << abbreviated(row.expected);
    }
}
