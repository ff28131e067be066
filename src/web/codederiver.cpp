#include "web/codederiver.h"

#include "web/codecheck.h"

#include <QThread>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace hp {

CodeDeriver::CodeDeriver(QObject *parent) : QObject(parent) {}

CodeDeriver::~CodeDeriver()
{
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    delete m_thread;
}

void CodeDeriver::derive(const QString &code, const QByteArray &salt, int iterations)
{
    const Job job{code, salt, iterations};
    if ((m_thread && m_running == job) || std::find(m_queue.begin(), m_queue.end(), job) != m_queue.end())
        return;
    m_queue.push_back(job);
    startNext();
}

void CodeDeriver::startNext()
{
    if (m_thread || m_queue.empty())
        return;
    m_running = m_queue.front();
    m_queue.pop_front();
    m_thread = QThread::create([this, job = m_running] {
#ifdef Q_OS_LINUX
        // Niced (on Linux, per thread): on a board of one core the faces and the start go first,
        // yet it is never starved, as an idle-time thread could be under a full load.
        ::setpriority(PRIO_PROCESS, 0, 10);
#endif
        m_value = CodeCheck::derive(job.code, job.salt, job.iterations, &m_stop);
    });
    // Emitted on that thread, taken here on this object's own.
    connect(m_thread, &QThread::finished, this, &CodeDeriver::finished, Qt::QueuedConnection);
    m_thread->start();
}

void CodeDeriver::finished()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const Job done = m_running;
    const QByteArray value = m_value;
    startNext();
    emit derived(done.code, done.salt, done.iterations, value);
}

} // namespace hp
