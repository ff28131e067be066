#pragma once

#include <QString>

namespace hp {

class MyForm;
struct Options;

// The web handpad beside the window. It comes with the network parts (link/networkparts.h) and
// is made when first wanted: at start when it serves from the start (--serve, or the remembered
// switch), else when the setup view first opens and shows its row. A start that serves nothing
// loads none of the network libraries.
class WebFace
{
public:
    // Makes the web handpad, joins it to the window and puts its row into the setup view.
    using Make = void (*)(MyForm &form, const Options &options);
    // Set by the network parts as they are registered.
    static void setMake(Make make);

    static void join(MyForm &form, const Options &options);
    // Made now when it is not yet; false with the reason in words when it cannot be.
    static bool make(MyForm &form, const Options &options, QString *error);
};

} // namespace hp
