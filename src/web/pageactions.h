#pragma once

#include "core/handpad.h"
#include "web/keyratelimit.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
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
    // A page announces one file at most this often.
    static constexpr int ImportIntervalMs = 10000;
    // A page's requests that cost more than typing (a port scan, a settings file written, a
    // file, an object taken): at most this many a second, extra ones refused with a notice.
    static constexpr int RequestsPerSecond = 10;
    // Typing is never refused: past this many messages a second, a field's texts are merged
    // (only its latest is kept) and taken HeldTextMs later, or before the page's next message.
    static constexpr int TypingPerSecond = 50;
    static constexpr int HeldTextMs = 100;
    // A field's text from a page: no longer than the longest entry field needs (the location
    // name's 14 fit), and without control characters, which no field holds and the window's
    // typing never gives.
    static constexpr int MaxFieldChars = 64;
    static QString fieldTextOf(const QString &typed);

    explicit PageActions(Handpad &handpad, QObject *parent = nullptr);
    // The object list as it is now, for a page that missed the one sent.
    QJsonObject objectsMessage() const;

    // Where messages go: to one page, or to every admitted page.
    std::function<void(PageId, const QJsonObject &)> sendTo;
    std::function<void(const QJsonObject &)> sendAll;
    // A page may send one message of up to this many bytes (a file), or back to the usual
    // limit with 0.
    std::function<void(PageId, qint64)> allowLargeMessage;
    // The ports a page may open: those the port list offers, never a typed name.
    std::function<QStringList()> offeredPorts;

    // What no page caused (a lost port) is shown on every page with its text, each page
    // closing its own copy; it holds no page's keys. Where there is no window, nobody at the
    // computer is to read it first: it holds no key at all.
    void setShowsComputerReports(bool on) { m_showsComputerReports = on; }

    // A page was admitted: it is one more face; what it is told after the screen.
    void welcome(PageId page);
    // One message from an admitted page; false when its type is not one of these or it is
    // malformed (it is then dropped, nothing done).
    bool take(PageId page, const QString &type, const QJsonObject &message);
    // The file the page announced; false when none was expected from it (or another size).
    bool takeImport(PageId page, const QByteArray &bytes);
    // Every way a page leaves ends here: what it held (its reports, an import, an opening it
    // asked for) is freed.
    void pageGone(PageId page);
    // The handpad's face that stands for the page (ComputerFace when it is not admitted).
    Handpad::FaceId faceOf(PageId page) const;
    // The language its phone asked for; empty: the window's.
    QString languageOf(PageId page) const { return m_handpad.faceLanguage(faceOf(page)); }

    // Runs what a page does on its behalf: the reports it raises go back to it, as one list.
    template <class F>
    auto actFor(PageId page, F &&action)
    {
        Scope scope(*this, page);
        return action();
    }

    // Shorter limits on files (tests).
    void setImportTimes(int waitMs, int intervalMs)
    {
        m_importWait.setInterval(waitMs);
        m_importIntervalMs = intervalMs;
    }
    // A page may send its announced file now.
    bool importPending() const { return m_importer != NoPage; }
    // Reports shown on pages and not yet closed there.
    int openReports() const { return int(m_open.size()); }
    // Why a page's key was not pressed while its report waits.
    static QString reportWaitsNotice();
    // Why a key tapped on a screen the mount has left was not pressed.
    static QString screenLeftNotice();
    // Why a page's request past RequestsPerSecond was not carried out.
    static QString tooManyNotice();
    // A "notice" message whose words are made in `language` (empty: the window's); only its
    // words: whatever led to it is said as always.
    template <typename Make>
    static QJsonObject notice(const QString &language, Make words)
    {
        const Phrasebook::Speaking speaking(language);
        return {{QStringLiteral("type"), QStringLiteral("notice")},
                {QStringLiteral("text"), words()}};
    }

signals:
    // A message was dropped as malformed: why, never what it held.
    void malformed(const QString &why);

private:
    // A report of the page's own, in its words.
    template <typename Make>
    void tellInPageWords(Make make)
    {
        m_handpad.tell(m_handpad.inFaceWords(make));
    }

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
        std::vector<quint64> ids; // the handpad's (none for a copy of the computer's)
        QStringList lines;
        PageId page;
    };
    struct PageFace {
        Handpad::FaceId face = Handpad::ComputerFace;
        qint64 seen = 0; // the highest "seq" of its field messages handled
        QElapsedTimer lastImport; // its last file let in, or its allowance ended
        KeyRateLimit requests{RequestsPerSecond};
        KeyRateLimit typing{TypingPerSecond};
        std::map<Field, QJsonObject> heldTexts; // field messages past the typing rate
    };

    void onReported(const QString &text, quint64 id, Handpad::FaceId face);
    void showReport(PageId page, std::vector<quint64> ids, const QStringList &lines);
    void takeObjectMessage(const QJsonObject &message);
    void sendField(PageId page, Field f);
    void acknowledge(quint64 reportId);
    void fieldMessage(PageId page, const QJsonObject &message, const QString &type, bool held);
    void tabMessage(PageId page, const QJsonObject &message);
    void importMessage(PageId page, const QJsonObject &message);
    void initMessage(const QJsonObject &message);
    void cancelImport();
    // The page's held field texts taken, in the acting page's scope.
    void takeHeldTexts(PageId page);
    QJsonObject setupMessage() const;
    QJsonObject fieldsMessage(PageId page) const;
    void broadcast(const QJsonObject &message);

    Handpad &m_handpad;
    bool m_showsComputerReports = false;

    std::map<PageId, PageFace> m_pages; // admitted
    PageId m_acting = NoPage;
    std::vector<quint64> m_batchIds;
    QStringList m_batchLines;
    // The field the acting page's message is about, and whether it was told its text since.
    std::optional<Field> m_echoField;
    bool m_echoed = false;
    quint64 m_objectsSent = 0; // the list's version last sent

    quint64 m_lastReport = 0;
    std::map<quint64, OpenReport> m_open;

    QStringList m_ports;      // the list last sent

    PageId m_importer = NoPage;
    qint64 m_importSize = 0;
    QTimer m_importWait;
    QElapsedTimer m_clock;
    QTimer m_heldTexts;
    int m_importIntervalMs = ImportIntervalMs;
};

} // namespace hp
