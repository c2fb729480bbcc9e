#include "c_locale.h"

#ifdef _WIN32

#include <clocale>

InCLocale::InCLocale() : m_previous(std::setlocale(LC_ALL, nullptr))
{
    std::setlocale(LC_ALL, "C");
}

InCLocale::~InCLocale()
{
    std::setlocale(LC_ALL, m_previous.c_str());
}

#else

namespace {

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

InCLocale::InCLocale() : m_previous(uselocale(cLocale())) {}

InCLocale::~InCLocale()
{
    uselocale(m_previous);
}

#endif
