#include "app/parentconsole.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>

#include <qt_windows.h>
#endif

namespace hp {

void useParentConsole()
{
#ifdef Q_OS_WIN
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The handles were none at start: they are the console's from here.
    [[maybe_unused]] std::FILE *out = std::freopen("CONOUT$", "w", stdout);
    [[maybe_unused]] std::FILE *err = std::freopen("CONOUT$", "w", stderr);
#endif
}

} // namespace hp
