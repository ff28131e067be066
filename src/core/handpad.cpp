#include "core/handpad.h"

#include "core/phrasebook.h"

#include "entry/fieldrules.h"
#include "entry/submission.h"
#include "entry/tabring.h"
#include "screen/decoders.h"
#include "userobjects/userobjects.h"

#include <QTimer>

#include <algorithm>

namespace hp {

Handpad::Handpad(ConnectionMemory *memory, QObject *parent)
    : QObject(parent),
      m_connection(std::make_unique<Connection>(
          memory, [this](const ReceivedFrame &frame) { receiveFrame(frame); }))
{
    for (const FieldSpec &def : fieldTable())
        m_texts[std::size_t(def.role)] = QLatin1String(def.placeholder);
    Connection *c = m_connection.get();
    // Before the faces hear of the opening: they show it on the start screen.
    connect(c, &Connection::opened, this, &Handpad::startScreenAfterOpening);
    connect(c, &Connection::reconnected, this, [this] { setAwaitingMount(true); });
    connect(c, &Connection::lost, this, [this] { setAwaitingMount(false); });
    connect(c, &Connection::closed, this, [this] { setAwaitingMount(false); });
    connect(c, &Connection::openFailed, this, [this](const QString &reason) {
        emit openFailed(reason);
        Acting asker(*this, m_openingFace);
        tell(reason);
    });
    connect(c, &Connection::lost, this, [this](const QString &text) {
        emit lost(text);
        // Told from the event loop, not from inside the write or read that found the loss;
        // the watcher goes on looking while the report waits.
        QTimer::singleShot(0, this, [this, text] { tell(text); });
    });
    connect(c, &Connection::message, this, &Handpad::tell);
}

// As the first member declared, m_connection would otherwise be destroyed last, after the reports,
// texts and screen that its callbacks use.
Handpad::~Handpad()
{
    // Closed before the rest goes: closing the port may still call back.
    m_connection.reset();
}

quint64 Handpad::tell(const QString &said)
{
    const QString text = said.size() > MaxReportChars ? said.left(MaxReportChars - 1) + QChar(0x2026) : said;
    const quint64 id = ++m_lastReport;
    m_reports.push_back({id, text, m_acting});
    const FaceId face = m_acting;
    emit reportRaised(text, id, face);
    emit reported(text, id, face);
    return id;
}

// Drops the oldest report, the one report() returns, whichever face it belongs to.
void Handpad::acknowledgeReport()
{
    if (!m_reports.empty())
        m_reports.pop_front();
}

void Handpad::acknowledgeReport(quint64 id)
{
    // An id already acknowledged, or removed by faceGone, is simply not found.
    const auto it = std::find_if(m_reports.begin(), m_reports.end(),
                                 [id](const Report &r) { return r.id == id; });
    if (it != m_reports.end())
        m_reports.erase(it);
}

bool Handpad::reportWaitingFor(FaceId face) const
{
    return std::any_of(m_reports.begin(), m_reports.end(),
                       [face](const Report &r) { return r.face == face; });
}

void Handpad::setFaceLanguage(FaceId face, const QString &code)
{
    m_faceLanguages[face] = code;
}

QString Handpad::faceLanguage(FaceId face) const
{
    const auto it = m_faceLanguages.find(face);
    return it == m_faceLanguages.end() ? QString() : it->second;
}

void Handpad::faceGone(FaceId face)
{
    m_faceLanguages.erase(face);
    m_otherFaces.erase(face);
    m_reports.erase(std::remove_if(m_reports.begin(), m_reports.end(),
                                   [face](const Report &r) { return r.face == face; }),
                    m_reports.end());
    if (m_openingFace == face)
        m_openingFace = ComputerFace;
}

std::optional<Field> Handpad::firstField(EntryPanel panel)
{
    switch (panel) {
    case EntryPanel::Coordinates: return Field::RaHours;
    case EntryPanel::Catalogue4: return Field::Catalogue4;
    case EntryPanel::Catalogue3: return Field::Catalogue3;
    case EntryPanel::DateTime: return Field::Year;
    case EntryPanel::Location: return Field::LocationName;
    case EntryPanel::None: break;
    }
    return std::nullopt;
}

void Handpad::initialize(const QString &portName)
{
    Connection &c = *m_connection;
    if (c.isOpening()) {
        // Pressed again while connecting: give up, quietly.
        c.giveUp();
        return;
    }
    if (c.isOpen()) {
        QString error;
        if (!c.close(&error))
            tell(error);
        return;
    }
    if (portName.isEmpty()) {
        tell(inFaceWords([] { return tr("Please Select the port first."); }));
        return;
    }
    m_openingFace = m_acting;
    c.open(portName);
}

void Handpad::startScreenAfterOpening()
{
    // Another line, perhaps another mount: nothing the last one showed is on it, and no key may
    // act on a screen it never sent (an entry's fields that are not shown).
    const ScreenUpdate start = startScreen();
    m_btnMode = start.btnMode;
    m_screen = ScreenState();
    setAwaitingMount(true);
    emit screenApplied(start);
}

void Handpad::setAwaitingMount(bool on)
{
    if (m_awaitingMount == on)
        return;
    m_awaitingMount = on;
    emit awaitingMountChanged(on);
}

void Handpad::receiveFrame(const ReceivedFrame &frame)
{
    const auto update = decodeScreen(frame);
    m_connection->traceFrameIn(frame, update && update->displayText ? *update->displayText
                                                                     : QString());
    if (!update)
        return;
    m_btnMode = update->btnMode;
    m_screen.apply(*update);
    // The focus step, for every face alike; the list of user objects hides the field it
    // would focus.
    if (update->complete && (m_focusStep || !m_otherFaces.empty())
        && !(update->panel == EntryPanel::Coordinates && m_userObject == 1))
        if (const auto first = firstField(update->panel))
            fieldFocused(*first);
    emit screenApplied(*update);
    setAwaitingMount(false);
}

// False means only that a report waits. A key with no command, or a Send key while the port is
// closed, still returns true.
bool Handpad::press(HandKey key)
{
    if (reportWaitingFor(m_acting)) {
        emit keyRefused(m_acting);
        return false;
    }
    const KeyCommand command = keyCommand(key, m_btnMode);
    switch (command.action) {
    case KeyCommand::Nothing:
        break;
    case KeyCommand::Submit:
        submit();
        break;
    case KeyCommand::Send:
        if (m_connection->isOpen())
            write(command.frame);
        break;
    }
    return true;
}

void Handpad::write(const QByteArray &frame)
{
    QString error;
    const bool open = m_connection->isOpen();
    if (m_connection->write(frame, &error) || error.isEmpty())
        return; // no reason: a loss, told already
    // Nothing to write to is said in the words of the face that pressed; the line's own
    // failures come in the system's.
    if (!open)
        error = inFaceWords([&] {
            // The line's own word for it (a port, a network bridge's connection), in those words.
            QString said;
            return m_connection->link().write(frame, &said) || said.isEmpty() ? tr("The port is closed.") : said;
        });
    tell(error);
}

void Handpad::submit()
{
    // What it says is in the words of the face that sent it; the rest is said as always.
    const FieldTexts texts = [this](Field f) { return fieldText(f); };
    const Submission s = inFaceWords([&] { return submitEntry(m_btnMode, texts); });
    if (!s.message.isEmpty())
        tell(s.message);
    else if (!s.frame.isEmpty())
        write(s.frame);
}

void Handpad::setFieldText(Field f, const QString &text)
{
    QString &stored = m_texts[std::size_t(f)];
    // The same text again raises no signal and runs no rule, so a face may echo a change back
    // without starting a loop.
    if (stored == text)
        return;
    stored = text;
    // Told before the rule runs: a report the rule raises may empty the field again.
    emit fieldChanged(f, text);
    applyRule(f, text);
}

void Handpad::applyRule(Field f, const QString &text)
{
    const FieldSpec &spec = fieldSpec(f);
    if (!spec.takesNumber())
        return;
    const TextChange change = inFaceWords([&] { return textChanged(f, text); });
    if (change.outcome == TextChange::Stored)
        m_num[std::size_t(spec.slot)] = change.slotValue;
    else if (change.outcome == TextChange::Error)
        tell(change.message);
}

void Handpad::fieldFocused(Field f)
{
    setFieldText(f, QString());
}

void Handpad::spin(Field f, bool up)
{
    const FieldSpec &s = fieldSpec(f);
    // A negative slot means the field has no number, and 0 is passed instead. The stepped text
    // goes back through setFieldText, which can update the slot for the next step.
    const int slot = s.slot >= 0 ? m_num[std::size_t(s.slot)] : 0;
    setFieldText(f, stepText(f, up, slot, fieldText(f)));
}

std::optional<Field> Handpad::tab(std::optional<Field> focused)
{
    const FieldTexts texts = [this](Field f) { return fieldText(f); };
    const TabStep step = inFaceWords([&] { return tabStep(m_btnMode, focused, texts); });
    if (step.outcome == TabStep::Move)
        return step.next;
    if (step.outcome == TabStep::Fail)
        tell(step.message);
    return std::nullopt;
}

void Handpad::importUserObjects(const QString &path)
{
    const FileRead file = inFaceWords([&] { return readUserObjectFile(path); });
    if (file.ok) {
        takeObjects(file.read);
        return;
    }
    // A file that opened and then failed: its lines up to the failure replace the list, the
    // panel stays in its mode.
    if (file.opened)
        takeObjects(file.read, false);
    tell(file.error);
}

void Handpad::importUserObjectData(const QByteArray &bytes)
{
    const UserObjectRead read =
        inFaceWords([&] { return readUserObjects(decodeUserObjectText(bytes)); });
    takeObjects(read);
}

void Handpad::takeObjects(const UserObjectRead &read, bool enterListMode)
{
    m_objects.clear();
    emit userObjectsChanged();
    for (const QString &m : read.messages)
        tell(m);
    m_objects = read.lines;
    ++m_objectsVersion;
    emit userObjectsChanged();
    if (enterListMode)
        setListMode(true);
}

void Handpad::takeUserObject(const QString &line)
{
    QString error;
    const auto object = inFaceWords([&] { return importObjectLine(line, &error); });
    if (!object) {
        tell(error);
        return;
    }
    setFieldText(Field::RaHours, object->raH);
    setFieldText(Field::RaMinutes, object->raM);
    setFieldText(Field::RaSeconds, object->raS);
    setFieldText(Field::DecSign, object->decSign);
    setFieldText(Field::DecDegrees, object->decD);
    setFieldText(Field::DecMinutes, object->decM);
    setFieldText(Field::DecSeconds, object->decS);
    setListMode(false);
}

void Handpad::setListMode(bool on)
{
    // While this is 1, receiveFrame skips the focus step for the coordinates panel, which would
    // otherwise empty RaHours behind the list.
    m_userObject = on ? 1 : 0;
    emit listModeChanged(on);
}

} // namespace hp
