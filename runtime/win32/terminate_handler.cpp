// The C++ runtime's default terminate handler writes the uncaught exception's
// demangled type to the console before it aborts. A GUI program has no
// console to write to, and every handler already runs inside dispatch(),
// which reports whatever escapes it in the program's own words. Defining the
// handler here keeps the runtime's demangler (about 46 KB) out of the exe;
// should terminate ever be reached, the program ends as abort ends it.

#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

} // namespace __gnu_cxx
