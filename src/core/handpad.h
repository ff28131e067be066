// src/core: the handpad without widgets, which every face shows: line, screen, fields, keys.
#pragma once

// The handpad without widgets: the line, the screen the mount last sent, the entry fields and
// their slots, the keys, the submissions and the user objects. Faces (the window, the web page)
// show what it reports and pass on what the user does; it knows none of them.
#include "core/connection.h"
#include "core/phrasebook.h"
#include "core/screenstate.h"
#include "entry/fields.h"
#include "keys/keycommands.h"
#include "screen/screenupdate.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <deque>
#include <optional>
#include <set>

namespace hp {

class ConnectionMemory;
struct UserObjectRead;

class Handpad : public QObject
{
    Q_OBJECT

public:
    // Without memory nothing is remembered between runs (tests).
    explicit Handpad(ConnectionMemory *memory = nullptr, QObject *parent = nullptr);
    ~Handpad() override;

    Connection &connection() { return *m_connection; }

    // The screen mode of the last screen, as the key commands and entry checks read it.
    int btnMode() const { return m_btnMode; }
    // What the screens so far put on the handpad view: display, soft keys, entry panel,
    // indicators.
    const ScreenState &screen() const { return m_screen; }
    // 1 while the coordinates panel shows the user-object list instead of its fields.
    int user_object() const { return m_userObject; }
    const std::array<int, SlotCount> &num() const { return m_num; }
    QString fieldText(Field f) const { return m_texts[std::size_t(f)]; }
    const QStringList &userObjects() const { return m_objects; }
    // One more with every list read: a face names an object by the list it chose it from.
    quint64 userObjectsVersion() const { return m_objectsVersion; }
    // The field an entry panel's focus step empties and focuses.
    static std::optional<Field> firstField(EntryPanel panel);

    // Who acts: a report that an action raises is shown by the face that acted. The window
    // is the computer's own face (0): what no face caused (a lost port) is told there, or by
    // whichever face shows those where there is no window.
    using FaceId = int;
    static constexpr FaceId ComputerFace = 0;
    FaceId newFace()
    {
        m_otherFaces.insert(++m_lastFace);
        return m_lastFace;
    }
    // While one lives, what the handpad does is on behalf of that face.
    class Acting
    {
    public:
        Acting(Handpad &handpad, FaceId face) : m_handpad(handpad), m_before(handpad.m_acting)
        {
            handpad.m_acting = face;
        }
        ~Acting() { m_handpad.m_acting = m_before; }
        Acting(const Acting &) = delete;
        Acting &operator=(const Acting &) = delete;

    private:
        Handpad &m_handpad;
        FaceId m_before;
    };

    // The language a face speaks ("fr"); a report made for it is in its words. Empty, or a
    // face never told: the window's.
    void setFaceLanguage(FaceId face, const QString &code);
    QString faceLanguage(FaceId face) const;
    // What make() says comes in the words of the face acting; what it sets off is said as
    // always.
    template <typename Make>
    auto inFaceWords(Make make) const
    {
        const Phrasebook::Speaking words(faceLanguage(m_acting));
        return make();
    }

    // A report waits to be read (a refused entry, a lost port). It is modal for the face that
    // shows it: that face's keys are refused until it acknowledges it; other faces go on.
    bool reportWaiting() const { return !m_reports.empty(); }
    bool reportWaitingFor(FaceId face) const;
    QString report() const { return m_reports.empty() ? QString() : m_reports.front().text; }
    void acknowledgeReport();
    void acknowledgeReport(quint64 id);
    // A face went away (a page closed, sent away, dropped): what it held is freed, and an
    // opening it asked for is told by the computer if it fails.
    void faceGone(FaceId face);
    // Whether an entry screen that opens empties its first field while no other face is there:
    // always, unless the window shows its setup or About view. A page empties it whatever the
    // window shows.
    void setFocusStep(bool on) { m_focusStep = on; }
    // Something the user must read, from any face; shown by the face acting now. A longer text
    // (a file's name may be long) is cut to MaxReportChars.
    static constexpr qsizetype MaxReportChars = 1000;
    quint64 tell(const QString &text);

    // ---- what a face passes on ----
    // A key: a frame to the mount, or the entry's submission. False while a report of the
    // acting face waits (keyRefused says so).
    bool press(HandKey key);
    // A field's new text (typed, pasted): the field's rule runs on it.
    void setFieldText(Field f, const QString &text);
    // A face focused the field: it starts empty (the placeholder was only a hint).
    void fieldFocused(Field f);
    // A spinner button.
    void spin(Field f, bool up);
    // Tab from the focused field: the field to focus next, if the focused one's value passes
    // (a report says why when it does not).
    std::optional<Field> tab(std::optional<Field> focused);
    // Reads a user-object file: its lines become the list, shown in place of the coordinates.
    void importUserObjects(const QString &path);
    // The same from a file's bytes (sent from another device).
    void importUserObjectData(const QByteArray &bytes);
    // Takes the object line chosen from the list into the coordinate fields.
    void takeUserObject(const QString &line);
    void setListMode(bool on);
    // The setup view's Initialize/Close: gives up an opening under way, closes the open port,
    // or opens the port named. An opening that fails later is told to the face that asked.
    void initialize(const QString &portName);
    // A screen frame as from the mount (tests, and the port's own frames).
    void receiveFrame(const ReceivedFrame &frame);
    // The line is open and the mount has sent nothing on it yet: after the user's opening the
    // display is at its start, after a reconnection it still shows the last screen, which the
    // mount has not confirmed.
    bool awaitingMount() const { return m_awaitingMount; }

signals:
    // Every screen decoded, after the handpad took its mode.
    void screenApplied(const hp::ScreenUpdate &update);
    void fieldChanged(hp::Field f, const QString &text);
    void listModeChanged(bool on);
    void userObjectsChanged();
    // A face's key was not pressed: a report of its own waits to be read.
    void keyRefused(hp::Handpad::FaceId face);
    // A report to show, by the face named; acknowledgeReport(id) when it has been read.
    void reported(const QString &text, quint64 id, hp::Handpad::FaceId face);
    // The same, just before: for faces that show it without waiting (pages), so that a face
    // whose box waits for its user (the window's) holds none of them back.
    void reportRaised(const QString &text, quint64 id, hp::Handpad::FaceId face);
    // The user's opening failed, or the port went away: faces show it before the report.
    void openFailed(const QString &reason);
    void lost(const QString &text);
    void awaitingMountChanged(bool waiting);

private:
    void write(const QByteArray &frame);
    void submit();
    void applyRule(Field f, const QString &text);
    void takeObjects(const UserObjectRead &read, bool enterListMode = true);
    void startScreenAfterOpening();
    void setAwaitingMount(bool on);

    struct Report {
        quint64 id;
        QString text;
        FaceId face;
    };

    std::unique_ptr<Connection> m_connection;
    int m_btnMode = 0;
    ScreenState m_screen;
    int m_userObject = 0;
    std::array<int, SlotCount> m_num{};
    std::array<QString, FieldCount> m_texts;
    QStringList m_objects;
    quint64 m_objectsVersion = 0;
    bool m_focusStep = true;
    bool m_awaitingMount = false;
    std::deque<Report> m_reports;
    quint64 m_lastReport = 0;
    FaceId m_lastFace = ComputerFace;
    std::set<FaceId> m_otherFaces; // the faces beside the computer's (pages) now
    FaceId m_acting = ComputerFace;
    std::map<FaceId, QString> m_faceLanguages;
    FaceId m_openingFace = ComputerFace; // who asked for the opening under way
};

} // namespace hp
