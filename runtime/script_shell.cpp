#include "runtime/script_shell.h"

#include "runtime/platform_services.h"
#include "runtime/runtime_error.h"

#include <string>

namespace runtime {

void ScriptShell::SendKeys(std::string_view keys) const
{
    if (keys != "{Tab}")
        throw RuntimeError(errors::invalidCall,
                           std::string(errors::invalidCallText) + " (SendKeys \"" + std::string(keys) + "\")");
    queueTabKeystroke();
}

} // namespace runtime
