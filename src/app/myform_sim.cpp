// The simulated mount behind the last entry of the port list: a controller inside the program
// on a pseudo-terminal, opened through the normal serial path, or where there are none on a
// loopback TCP port, opened as a network bridge.
#include "app/myform.h"

#include "sim/simulatedmount.h"

#include <QHostAddress>

namespace hp {

bool MyForm::startSimulatedMount(QString *error)
{
    stopSimulatedMount();
    m_sim = std::make_unique<SimulatedMount>();
    if (m_simOverTcp || !PtyPair::supported())
        m_sim->setListenAddress(QHostAddress(QHostAddress::LocalHost), 0);
    // Frames reach the window in pieces, as from a cable.
    m_sim->setPaced(true);
    if (!m_sim->start(error)) {
        m_sim.reset();
        return false;
    }
    return true;
}

void MyForm::stopSimulatedMount()
{
    if (m_sim)
        m_sim->stop();
    m_sim.reset();
}

QString MyForm::simulatedDevicePath() const
{
    return m_sim ? m_sim->devicePath() : QString();
}

} // namespace hp
