#include "sim/simlistener.h"

#include "link/networkparts.h"

namespace hp {

namespace {

// Constant-initialised: set by the program at start, read when a mount starts to listen.
SimListener::Maker listenerMaker = nullptr;

} // namespace

void SimListener::setMaker(Maker maker)
{
    listenerMaker = maker;
}

std::unique_ptr<SimListener> SimListener::make(QObject *parent, QString *error)
{
    QString why;
    if (!listenerMaker && !NetworkParts::load(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    if (!listenerMaker) {
        if (error)
            *error = tr("The simulated mount cannot be served over TCP: this program has no "
                        "network support for it.");
        return nullptr;
    }
    return listenerMaker(parent);
}

} // namespace hp
