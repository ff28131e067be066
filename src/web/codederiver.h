#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>

class QThread;

namespace hp {

// Works out code checks (CodeCheck::derive) on a thread of its own, one after another, so no
// face waits the fraction of a second each takes. Destroyed, it stops the one under way.
class CodeDeriver : public QObject
{
    Q_OBJECT
public:
    explicit CodeDeriver(QObject *parent = nullptr);
    ~CodeDeriver() override;

    // Asked again while queued or under way, it is worked out once.
    void derive(const QString &code, const QByteArray &salt, int iterations);
    bool busy() const { return m_thread != nullptr; }

signals:
    void derived(const QString &code, const QByteArray &salt, int iterations, const QByteArray &value);

private:
    struct Job {
        QString code;
        QByteArray salt;
        int iterations = 0;
        bool operator==(const Job &o) const { return code == o.code && salt == o.salt && iterations == o.iterations; }
    };
    void startNext();
    void finished();

    std::deque<Job> m_queue;
    Job m_running;
    QByteArray m_value; // the running job's, read once its thread has finished
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
};

} // namespace hp
