#pragma once

#include "core/handpad.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace hp {

// What admitted pages do to the handpad, and what they hear of it: fields, spinners, "Next",
// reports, user objects and the port (the messages are in pagemessages.h). Every page is one
// more face of the same handpad: a change made on one shows on the others and in the window,
// and a report that a page's action raises is shown on that page, as one list.
class PageActions : public QObject
{
    Q_OBJECT

public:
    using PageId = quint64;
    static constexpr PageId NoPage = 0;
    static constexpr qint64 MaxImportBytes = 1024 * 1024;
    // A page that asked to send a file and sends nothing frees the importer after this.
    static constexpr int ImportWaitMs = 30000;

    explicit PageActions(Handpad &handpad, QObject *parent = nullptr);

    // Where messages go: to one page, or to every admitted page but one (NoPage: to all).
    std::function<void(PageId, const QJsonObject &)> sendTo;
    std::function<void(const QJsonObject &, PageId except)> sendAll;
    // A page may send one message of up to this many bytes (a file), or back to the usual
    // limit with 0.
    std::function<void(PageId, qint64)> allowLargeMessage;
    // The ports a page may open: those the port list offers, never a typed name.
    std::function<QStringList()> offeredPorts;

    // Where there is no window, what no page caused (a lost port) is shown on every page.
    void setShowsComputerReports(bool on) { m_showsComputerReports = on; }

    // What a newly admitted page is told after the screen.
    void welcome(PageId page);
    // One message from an admitted page; false when its type is not one of these or it is
    // malformed (it is then dropped, nothing done).
    bool take(PageId page, const QString &type, const QJsonObject &message);
    // The file the page announced; false when none was expected from it (or another size).
    bool takeImport(PageId page, const QByteArray &bytes);
    void pageGone(PageId page);

    // Runs what a page does on its behalf: the reports it raises go back to it, as one list.
    template <class F>
    auto actFor(PageId page, F &&action)
    {
        Scope scope(*this, page);
        return action();
    }

    // Why a key was not pressed while a report waits.
    QString reportWaitsNotice() const;

signals:
    // A message was dropped as malformed: why, never what it held.
    void malformed(const QString &why);

private:
    struct Scope {
        Scope(PageActions &actions, PageId page);
        ~Scope();
        PageActions &actions;
        PageId pageBefore;
        std::vector<quint64> idsBefore;
        QStringList linesBefore;
        Handpad::Acting acting;
    };
    struct OpenReport {
        std::vector<quint64> ids; // the handpad's
        QStringList lines;
        PageId page; // NoPage: shown on every page
    };

    void onReported(const QString &text, quint64 id, Handpad::FaceId face);
    void showReport(PageId page, std::vector<quint64> ids, const QStringList &lines);
    void acknowledge(quint64 reportId);
    void fieldMessage(PageId page, const QJsonObject &message, const QString &type);
    void tabMessage(PageId page, const QJsonObject &message);
    void importMessage(PageId page, const QJsonObject &message);
    void initMessage(PageId page, const QJsonObject &message);
    void cancelImport();
    QJsonObject setupMessage() const;
    QJsonObject objectsMessage() const;
    QJsonObject fieldsMessage() const;
    void broadcast(const QJsonObject &message, PageId except = NoPage);

    Handpad &m_handpad;
    const Handpad::FaceId m_face;
    bool m_showsComputerReports = false;

    PageId m_acting = NoPage;
    std::vector<quint64> m_batchIds;
    QStringList m_batchLines;
    // A field the acting page already shows with this text: not sent back to it.
    struct Shown {
        PageId page = NoPage;
        Field field{};
        QString text;
    } m_shown;

    quint64 m_lastReport = 0;
    std::map<quint64, OpenReport> m_open;

    PageId m_opener = NoPage; // the page whose opening is under way
    QString m_portName;       // the port last opened
    QStringList m_ports;      // the list last sent

    PageId m_importer = NoPage;
    qint64 m_importSize = 0;
    QTimer m_importWait;
};

} // namespace hp
