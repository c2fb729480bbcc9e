// Tests of number::numberText(): the layout (fixed or exponent form, trailing
// zeros, separators, signs, zeros), rounding to 15 significant digits, the
// largest doubles, a round-trip property through number::readNumber() over
// many doubles, checked against a reference built on printf("%.14e"), and
// the same results whatever the C locale's decimal separator.

#include "compare_double.h"
#include "number/number_reading.h"
#include "number/number_text.h"
#include "reference_reading.h"
#include "reference_text.h"
#include "same_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string text(double value, char separator)
{
    return number::numberText(value, separator);
}

using reference::expectedReadBack;
using reference::printfScientific;
using reference::referenceText;

struct LayoutRow
{
    const char* name;
    double value;
    char separator;
    const char* expected;
};

} // namespace

TEST(NumberText, Layout)
{
    static const LayoutRow rows[] = {
        // The examples of number_text.h.
        {"45.21", 45.21, '.', "45.21"},
        {"0.5", 0.5, '.', "0.5"},
        {"-9.5 ,", -9.5, ',', "-9,5"},
        {"1e15", 1e15, '.', "1E+15"},
        {"2.77777777777778e-7 ,", 2.77777777777778e-7, ',', "2,77777777777778E-07"},
        {"123456789012345", 123456789012345.0, '.', "123456789012345"},
        {"0.0001", 0.0001, '.', "0.0001"},
        {"1e-5", 1e-5, '.', "1E-05"},
        {"-1e100", -1e100, '.', "-1E+100"},

        // Zeros, whatever the sign.
        {"+0", 0.0, '.', "0"},
        {"-0", -0.0, '.', "0"},
        {"-0 ,", -0.0, ',', "0"},

        // Ordinary values.
        {"1", 1.0, '.', "1"},
        {"-1", -1.0, ',', "-1"},
        {"60", 60.0, '.', "60"},
        {"100", 100.0, '.', "100"},
        {"120.5 ,", 120.5, ',', "120,5"},
        {"0.1", 0.1, '.', "0.1"},
        {"0.1 + 0.2", 0.1 + 0.2, '.', "0.3"},
        {"1/3", 1.0 / 3.0, '.', "0.333333333333333"},
        {"2/3 ,", 2.0 / 3.0, ',', "0,666666666666667"},
        {"-9.508333...", -(9.0 + 30.0 / 60.0 + 30.0 / 3600.0), ',', "-9,50833333333333"},
        {"1/3600", 1.0 / 3600.0, '.', "0.000277777777777778"},
        {"359.999999999999", 359.999999999999, '.', "359.999999999999"},
        {"359.9999999999999 rounds to 360", 359.9999999999999, '.', "360"},

        // Around the lower boundary: exponent -4 is fixed, -5 is exponent form.
        {"0.0001 ,", 0.0001, ',', "0,0001"},
        {"0.00012345", 0.00012345, '.', "0.00012345"},
        {"-0.000999", -0.000999, '.', "-0.000999"},
        {"9.99999999999999e-5", 9.99999999999999e-5, '.', "9.99999999999999E-05"},
        {"9.999999999999999e-5 rounds up to 0.0001", 9.999999999999999e-5, '.', "0.0001"},
        {"1.5e-5 ,", 1.5e-5, ',', "1,5E-05"},
        {"1e-9", 1e-9, '.', "1E-09"},
        {"1e-99", 1e-99, '.', "1E-99"},
        {"1e-100", 1e-100, '.', "1E-100"},

        // Around the upper boundary: exponent 14 is fixed, 15 is exponent form.
        {"1e14", 1e14, '.', "100000000000000"},
        {"-1e14", -1e14, '.', "-100000000000000"},
        {"999999999999999", 999999999999999.0, '.', "999999999999999"},
        {"999999999999999.4", 999999999999999.4, '.', "999999999999999"},
        {"9.999999999999999e14 carries into a new digit", 9.999999999999999e14, '.', "1E+15"},
        {"999999999999999.5 carries into a new digit", 999999999999999.5, ',', "1E+15"},
        {"123456789012345.6 rounds up", 123456789012345.6, '.', "123456789012346"},
        {"12345678901234.56", 12345678901234.56, ',', "12345678901234,6"},
        {"1234567890123456", 1234567890123456.0, '.', "1.23456789012346E+15"},
        {"1e21", 1e21, '.', "1E+21"},
        {"1e99", 1e99, '.', "1E+99"},
        {"-1.5e300 ,", -1.5e300, ',', "-1,5E+300"},

        // Ties of the exact binary value at the 15th digit go to even.
        {"100000000000000.5", 100000000000000.5, '.', "100000000000000"},
        {"100000000000001.5", 100000000000001.5, '.', "100000000000002"},

        // A shortest form of 16 digits ending in 5 lies on a 15-digit halfway
        // point: the exact binary value decides, above or below it.
        {"9.074409480408225e-5 is above its shortest form", 9.074409480408225e-5, '.', "9.07440948040823E-05"},
        {"7.799573864519575e-5 is below its shortest form", 7.799573864519575e-5, '.', "7.79957386451957E-05"},
        {"0.1000000000000005 is above its shortest form", 0.1000000000000005, '.', "0.100000000000001"},

        // The smallest magnitudes.
        {"DBL_MIN", DBL_MIN, '.', "2.2250738585072E-308"},
        {"-DBL_MIN ,", -DBL_MIN, ',', "-2,2250738585072E-308"},
        {"largest subnormal", std::nextafter(DBL_MIN, 0.0), '.', "2.2250738585072E-308"},
        {"smallest subnormal", std::nextafter(0.0, 1.0), '.', "4.94065645841247E-324"},
        {"-smallest subnormal", std::nextafter(0.0, -1.0), ',', "-4,94065645841247E-324"},
        {"subnormal with a 14-digit shortest form", 4.2669419142881944e-310, '.', "4.26694191428819E-310"},
        {"3 * smallest subnormal", 3 * std::nextafter(0.0, 1.0), '.', "1.48219693752374E-323"},

        // Not shown by the window, but defined.
        {"inf", kInf, '.', "inf"},
        {"-inf", -kInf, ',', "-inf"},
        {"nan", std::numeric_limits<double>::quiet_NaN(), '.', "nan"},
        {"-nan", -std::numeric_limits<double>::quiet_NaN(), '.', "nan"},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.value, row.separator), row.expected);
        EXPECT_EQ(referenceText(row.value, row.separator), row.expected);
    }
}

// The four largest doubles have a 15-digit rounding, 1.79769313486232e308,
// beyond the double range: they are written rounded toward zero and read back
// finite. The fifth largest rounds to the same text the ordinary way.
TEST(NumberText, LargestDoubles)
{
    double x = DBL_MAX;
    for (int i = 0; i < 5; ++i, x = std::nextafter(x, 0.0)) {
        EXPECT_EQ(text(x, '.'), "1.79769313486231E+308");
        EXPECT_EQ(text(-x, ','), "-1,79769313486231E+308");
        EXPECT_SAME_DOUBLE(number::readNumber(number::numberText(x, '.')), 1.79769313486231e308);
        EXPECT_SAME_DOUBLE(number::readNumber(number::numberText(-x, ',')), -1.79769313486231e308);
    }
    EXPECT_EQ(printfScientific(std::nextafter(std::nextafter(std::nextafter(DBL_MAX, 0.0), 0.0), 0.0)),
              "1.79769313486232e+308");
    EXPECT_EQ(printfScientific(x), "1.79769313486231e+308");
    EXPECT_EQ(text(1e308, '.'), "1E+308");
}


namespace {

enum class Sample { UniformBits, Angles, AroundPowersOfTen };

// For every finite x: numberText(x) is laid out as the reference says, with
// '.' and ',' alike, and reads back as x rounded to 15 significant digits
// (toward zero for the largest doubles); writing that again gives the same text.
void checkRoundTrip(Sample sample)
{
    std::mt19937_64 random(1234567);
    std::uniform_real_distribution<double> angle(-360.0, 360.0);
    std::uniform_int_distribution<int> power(-330, 310);
    std::uniform_int_distribution<int> steps(-3, 3);

    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        double x = 0.0;
        if (sample == Sample::UniformBits) {
            x = std::bit_cast<double>(random());
        } else if (sample == Sample::Angles) {
            x = angle(random);
            if (i % 2 == 0) // degrees, minutes, seconds summed as the tool does
                x = std::trunc(x) + std::floor(std::fabs(angle(random)) / 6.0) / 60.0
                    + std::fabs(angle(random)) / 6.0 / 3600.0;
        } else {
            x = std::pow(10.0, power(random));
            for (int s = steps(random); s != 0; s += (s > 0 ? -1 : 1))
                x = std::nextafter(x, s > 0 ? kInf : 0.0);
            if (i % 2 == 0)
                x = -x;
        }
        if (!std::isfinite(x))
            continue;
        ++checked;

        const std::string dot = number::numberText(x, '.');
        const std::string comma = number::numberText(x, ',');
        ASSERT_EQ(dot, referenceText(x, '.')) << "x = " << reference::showDouble(x);
        ASSERT_EQ(comma, referenceText(x, ',')) << "x = " << reference::showDouble(x);

        const double expected = expectedReadBack(x);
        const double fromDot = number::readNumber(dot);
        const double fromComma = number::readNumber(comma);
        ASSERT_SAME_DOUBLE(fromDot, expected) << dot << " read back";
        ASSERT_SAME_DOUBLE(fromComma, expected) << comma << " read back";
        ASSERT_TRUE(std::isfinite(fromDot));
        ASSERT_EQ(number::numberText(fromDot, '.'), dot);
    }
    EXPECT_GT(checked, 190000); // the sampling gave finite values
}

} // namespace

TEST(NumberText, RoundTrip)
{
    static const struct
    {
        const char* name;
        Sample sample;
    } rows[] = {
        {"uniform bit patterns", Sample::UniformBits},
        {"angles", Sample::Angles},
        {"around powers of ten", Sample::AroundPowersOfTen},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        checkRoundTrip(row.sample);
    }
}

namespace {

// The process's C locale set to one that writes and reads a decimal comma,
// as a program calling setlocale(LC_ALL, "") under a French desktop has it,
// while it lives; set() is false where the system has no such locale.
class CommaLocale
{
public:
    CommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {}
    ~CommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool set()
    {
        for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8", "French_France.1252"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(","))
                return true;
        }
        return false;
    }

private:
    std::string m_previous;
};

} // namespace

// The text form and the reading take their separator from their caller and
// from the text alone, never from the C locale; so does the reference.
TEST(NumberText, SameUnderADecimalCommaLocale)
{
    CommaLocale locale;
    if (!locale.set())
        GTEST_SKIP() << "no locale with a decimal comma on this system (fr_FR.UTF-8, de_DE.UTF-8, French_France.1252)";

    static const struct
    {
        double value;
        const char* dot;
        const char* comma;
    } rows[] = {
        {45.21, "45.21", "45,21"},
        {-9.5, "-9.5", "-9,5"},
        {2.77777777777778e-7, "2.77777777777778E-07", "2,77777777777778E-07"},
        {1e15, "1E+15", "1E+15"},
        {DBL_MAX, "1.79769313486231E+308", "1,79769313486231E+308"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dot);
        EXPECT_EQ(text(row.value, '.'), row.dot);
        EXPECT_EQ(text(row.value, ','), row.comma);
        EXPECT_EQ(referenceText(row.value, '.'), row.dot);
        EXPECT_SAME_DOUBLE(number::readNumber(row.dot), expectedReadBack(row.value));
        EXPECT_SAME_DOUBLE(number::readNumber(row.comma), expectedReadBack(row.value));
        EXPECT_SAME_DOUBLE(reference::referenceRead(row.dot), expectedReadBack(row.value));
    }
    // The reference gave the process its locale back.
    EXPECT_EQ(std::localeconv()->decimal_point, std::string(","));
}
