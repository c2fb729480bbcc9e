#include "runtime/numbers.h"

#include "number/number_reading.h"
#include "number/number_text.h"

#include "runtime/platform_services.h"

namespace runtime {

double readNumber(const std::string &text)
{
    return number::readNumber(text);
}

std::optional<number::WholeAngle> readWholeAngle(const std::string &text)
{
    return number::readWholeAngle(text);
}

std::string textOf(double value)
{
    return number::numberText(value, decimalSeparator());
}

} // namespace runtime
