#pragma once

#include <QByteArray>
#include <QString>

namespace hp {

// A pseudo-terminal pair: the program side opens slavePath() like a serial device, the peer
// (a test or the simulated mount) reads and writes the master.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    static bool supported();

    // Opens a new pair in raw mode; false with errorString() on failure.
    bool open();
    void closeMaster();
    bool isOpen() const { return m_master >= 0; }

    int masterFd() const { return m_master; }
    QString slavePath() const { return m_slavePath; }
    QString errorString() const { return m_error; }

    bool writeMaster(const QByteArray &bytes);
    // Reads what is there now, waiting at most timeoutMs for the first byte.
    QByteArray readMaster(int timeoutMs = 0);
    // Reads until at least count bytes have come or timeoutMs has passed.
    QByteArray readMasterAtLeast(int count, int timeoutMs);

private:
    int m_master = -1;
    int m_slaveKeep = -1; // held open so the master sees no hang-up before the program opens it
    QString m_slavePath;
    QString m_error;
};

} // namespace hp
