#pragma once

#include <string>

#include <locale.h>

// The "C" locale while it lives, so that printf and strtod write and read '.'
// whatever locale the process runs under. On POSIX systems only the calling
// thread switches; msvcrt.dll has no locale of a thread's own, so on Windows
// the whole process switches, and the locale it had comes back at the end.
class InCLocale
{
public:
    InCLocale();
    ~InCLocale();
    InCLocale(const InCLocale &) = delete;
    InCLocale &operator=(const InCLocale &) = delete;

private:
#ifdef _WIN32
    std::string m_previous; // as setlocale() names it
#else
    locale_t m_previous;
#endif
};
