#pragma once

#include <QString>

namespace hp {

// Where the user-object file dialog opens: the Documents folder, or the home folder where there
// is none (a dialog given a missing folder would show the working directory instead).
QString userObjectStartFolder();

} // namespace hp
