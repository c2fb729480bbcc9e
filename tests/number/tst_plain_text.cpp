// Tests of number::plainText() and of how number::readNumber() reads what
// it makes plain: each class of character users bring from web pages, PDFs
// and other keyboards, before, inside and after a number.

#include "compare_double.h"
#include "number/number_reading.h"
#include "number/plain_text.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Texts are written as u8 literals, so they are UTF-8 whatever the compiler's
// execution character set.
std::string utf8(std::u8string_view text)
{
    return {text.begin(), text.end()};
}

struct PlainRow
{
    const char* name;
    std::string text;
    std::string plain;
    double reads;
};

// A row of well-formed UTF-8.
PlainRow row(const char* name, std::u8string_view text, std::u8string_view plain, double reads)
{
    return {name, utf8(text), utf8(plain), reads};
}

// A row of bytes that are not all well-formed UTF-8.
PlainRow rawRow(const char* name, std::string_view text, std::string_view plain, double reads)
{
    return {name, std::string(text), std::string(plain), reads};
}

} // namespace

TEST(PlainText, AsTheUserSeesIt)
{
    const PlainRow rows[] = {
        // Blanks and line breaks: skipped before a number, its end inside it.
        row("no-break space before", u8"\u00A045", u8" 45", 45.0),
        row("no-break space inside", u8"4\u00A05", u8"4 5", 4.0),
        row("no-break space after", u8"45\u00A0", u8"45 ", 45.0),
        row("narrow no-break space before", u8"\u202F-12,5", u8" -12,5", -12.5),
        row("narrow no-break space as thousands separator", u8"1\u202F000", u8"1 000", 1.0),
        row("narrow no-break space after", u8"12,5\u202F", u8"12,5 ", 12.5),
        row("ideographic space before", u8"\u300045", u8" 45", 45.0),
        row("thin space after the sign", u8"-\u20095", u8"- 5", 0.0),
        row("line feed before", u8"\n45", u8" 45", 45.0),
        row("carriage return and line feed before", u8"\r\n45", u8"  45", 45.0),
        row("line feed inside", u8"4\n5", u8"4 5", 4.0),
        row("line feed after", u8"45\n", u8"45 ", 45.0),
        row("vertical tab and form feed before", u8"\v\f45", u8"  45", 45.0),
        row("next line U+0085 before", u8"\u008545", u8" 45", 45.0),
        row("line separator before", u8"\u202845", u8" 45", 45.0),
        row("paragraph separator after", u8"45\u2029", u8"45 ", 45.0),
        row("no-break spaces between the parts of an angle", u8"48\u00B0\u00A051\u2032\u00A0N", u8"48\u00B0 51\u2032 N", 48.0),

        // Invisible format marks: ignored wherever they are.
        row("right-to-left mark before", u8"\u200F45", u8"45", 45.0),
        row("right-to-left mark inside", u8"4\u200F5", u8"45", 45.0),
        row("right-to-left mark after", u8"45\u200F", u8"45", 45.0),
        row("left-to-right mark after the sign", u8"-\u200E5", u8"-5", -5.0),
        row("zero-width space before", u8"\u200B45", u8"45", 45.0),
        row("zero-width space after the separator", u8"4,\u200B5", u8"4,5", 4.5),
        row("byte order mark before", u8"\uFEFF45", u8"45", 45.0),
        row("right-to-left embedding around", u8"\u202B45\u202C", u8"45", 45.0),
        row("first-strong isolate around", u8"\u206845\u2069", u8"45", 45.0),
        row("soft hyphen inside", u8"4\u00AD5", u8"45", 45.0),
        row("word joiner inside the exponent", u8"1e\u20603", u8"1e3", 1000.0),
        row("tag character before", u8"\U000E000145", u8"45", 45.0),
        // A visible format character is kept, and is no number.
        row("Arabic number sign before", u8"\u060045", u8"\u060045", 0.0),

        // Decimal digits of every script: their digit.
        row("full-width digits", u8"\uFF14\uFF15", u8"45", 45.0),
        row("full-width digits and separator", u8"\uFF14\uFF15,\uFF15", u8"45,5", 45.5),
        row("Arabic-Indic digits", u8"\u0664\u0665", u8"45", 45.0),
        row("extended Arabic-Indic digits", u8"\u06F4\u06F5", u8"45", 45.0),
        row("Devanagari digits", u8"\u096A\u096B", u8"45", 45.0),
        row("mathematical bold digits", u8"\U0001D7D2\U0001D7D3", u8"45", 45.0),
        row("last mathematical monospace digit", u8"\U0001D7FF", u8"9", 9.0),
        row("ASCII then Arabic-Indic digit", u8"4\u0665", u8"45", 45.0),
        row("full-width zero after", u8"45\uFF10", u8"450", 450.0),
        row("full-width exponent digit", u8"1e\uFF13", u8"1e3", 1000.0),
        // Other numerals are not decimal digits, nor is the Arabic decimal separator.
        row("superscript two after", u8"4\u00B2", u8"4\u00B2", 4.0),
        row("circled digit one", u8"\u2460", u8"\u2460", 0.0),
        row("Roman numeral four", u8"\u2163", u8"\u2163", 0.0),
        row("Arabic decimal separator", u8"\u0664\u066B\u0665", u8"4\u066B5", 4.0),

        // Dashes written for minus: '-'.
        row("hyphen U+2010 before", u8"\u201045", u8"-45", -45.0),
        row("non-breaking hyphen U+2011 before", u8"\u201145", u8"-45", -45.0),
        row("figure dash U+2012 before", u8"\u201245", u8"-45", -45.0),
        row("en dash U+2013 before", u8"\u201345", u8"-45", -45.0),
        row("em dash U+2014 before", u8"\u201445", u8"-45", -45.0),
        row("horizontal bar U+2015 before", u8"\u201545", u8"-45", -45.0),
        row("minus sign U+2212 before", u8"\u221245", u8"-45", -45.0),
        row("en dash inside", u8"4\u20135", u8"4-5", 4.0),
        row("en dash after", u8"45\u2013", u8"45-", 45.0),
        row("en dash in the exponent", u8"1e\u20133", u8"1e-3", 0.001),
        row("two en dashes", u8"\u2013\u20135", u8"--5", 0.0),
        row("en dash then full-width digits", u8"\u2013\uFF14\uFF15", u8"-45", -45.0),
        row("en dash after a no-break space", u8"\u00A0\u20135", u8" -5", -5.0),
        // Their neighbours are no minus.
        row("double vertical line U+2016", u8"\u201645", u8"\u201645", 0.0),
        row("minus-or-plus U+2213", u8"\u221345", u8"\u221345", 0.0),

        // Bytes that are not well-formed UTF-8: each kept on its own, and no number.
        rawRow("lone continuation byte", "\x80" "45", "\x80" "45", 0.0),
        rawRow("en dash cut short", "\xE2\x80" "45", "\xE2\x80" "45", 0.0),
        rawRow("overlong en dash", "\xE0\x80\x93" "45", "\xE0\x80\x93" "45", 0.0),
        rawRow("overlong no-break space", "\xC2" "\xC0\xA0" "45", "\xC2" "\xC0\xA0" "45", 0.0),
        rawRow("encoded surrogate", "\xED\xA0\x80" "45", "\xED\xA0\x80" "45", 0.0),
        rawRow("beyond U+10FFFF", "\xF4\x90\x80\x80" "45", "\xF4\x90\x80\x80" "45", 0.0),
        rawRow("full-width digit cut short after", "45\xEF\xBC", "45\xEF\xBC", 45.0),
        rawRow("NUL before", std::string_view("\0" "45", 3), std::string_view("\0" "45", 3), 0.0),
    };
    for (const PlainRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(number::plainText(r.text), r.plain);
        EXPECT_SAME_DOUBLE(number::readNumber(r.text), r.reads);
    }
}

// readNumber() walks the text one plain character at a time instead of
// making it plain whole: on random mixes of every class, it reads what it
// reads from the plain form, and the plain form is already plain. (Not so
// for bytes that are not UTF-8, which the table covers: a dropped mark
// between two of them may join them into a character.)
TEST(PlainText, ReadingIsThatOfThePlainForm)
{
    const std::vector<std::string> pieces = {
        "0", "1", "5", "9", ".", ",", "-", "+", "e", "E", " ", "\t", "\n", "x",
        utf8(u8"\u00A0"), utf8(u8"\u202F"), utf8(u8"\u2028"), utf8(u8"\u200B"),
        utf8(u8"\u200F"), utf8(u8"\uFEFF"), utf8(u8"\uFF17"), utf8(u8"\u0663"),
        utf8(u8"\U0001D7D8"), utf8(u8"\u2013"), utf8(u8"\u2212"), utf8(u8"\u2213"),
        utf8(u8"\u00B0"),
    };
    std::mt19937 random(2026);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            text += pieces[random() % pieces.size()];
        const std::string plainText = number::plainText(text);
        ASSERT_EQ(number::plainText(plainText), plainText);
        ASSERT_SAME_DOUBLE(number::readNumber(text), number::readNumber(plainText)) << text;
    }
}

TEST(PlainText, LongTexts)
{
    constexpr std::size_t megabyte = 1 << 20;
    const std::string marks = repeated(utf8(u8"\u200B"), megabyte);
    EXPECT_SAME_DOUBLE(number::readNumber(marks + "45"), 45.0);
    EXPECT_SAME_DOUBLE(number::readNumber(marks), 0.0);
    const std::string thirds = repeated(utf8(u8"\uFF13"), megabyte);
    EXPECT_SAME_DOUBLE(number::readNumber(utf8(u8"\u2013\uFF10,") + thirds), -1.0 / 3.0);
    EXPECT_SAME_DOUBLE(number::readNumber(utf8(u8"\uFF11") + thirds), std::numeric_limits<double>::infinity());
    const std::string blanks = repeated(utf8(u8"\u00A0"), megabyte);
    EXPECT_SAME_DOUBLE(number::readNumber(blanks + "7"), 7.0);
    EXPECT_TRUE(number::plainText(blanks + "7") == std::string(megabyte, ' ') + "7") << "a megabyte of U+00A0, then 7";
}
