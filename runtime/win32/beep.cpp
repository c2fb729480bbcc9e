#include "runtime/beep.h"

#include <windows.h>

namespace runtime {
namespace {
unsigned long beeps = 0;
}

void beep()
{
    ++beeps;
    MessageBeep(MB_OK);
}

unsigned long beepCount()
{
    return beeps;
}

} // namespace runtime
