#pragma once

namespace hp {

// A window program on Windows has no console of its own: what it prints for --help, --version
// or a bad option goes to the console of the command prompt it was started from, unless its
// output already goes somewhere (a file, a pipe). Elsewhere it does nothing.
void useParentConsole();

} // namespace hp
