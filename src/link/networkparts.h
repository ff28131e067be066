#pragma once

#include <QString>
#include <QStringList>

namespace hp {

// What needs the network libraries: the TCP link, the simulated mount served over TCP and the
// web handpad. The window program keeps them in a module of its own, loaded the first time one
// of them is wanted, so that a start which needs none of them loads none of those libraries. A
// program that links them in names their registration instead.
class NetworkParts
{
public:
    using Registration = void (*)();
    // The entry the module exports: it registers every part it holds.
    static constexpr const char *EntryName = "handpad_network_parts";

    // The parts are linked into this program: load() registers them.
    static void linkedIn(Registration registration);
    // Registers the parts once: the linked-in ones, else the module's, looked for in
    // modulePaths() in that order. False with the reason in words when there are none.
    static bool load(QString *error = nullptr);
    static bool isLoaded();
    // Beside the program (a build folder), then where the package puts it.
    static QStringList modulePaths();
};

} // namespace hp
