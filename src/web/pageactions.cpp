/*
 * Turns the messages of admitted pages into calls on one Handpad, and what Handpad and its
 * Connection signal into messages for the pages. Control enters through take, which paces a
 * message, first applies texts held back from the same page, and then picks a handler by type.
 * While it runs, a Scope makes the page the acting face and gathers the reports it raises, so that
 * they go out as one list. Replies leave through the callbacks sendTo and sendAll, which have to
 * be set for a page to hear anything. A page needs welcome before take accepts its messages, and
 * pageGone when it leaves.
 */
#include "web/pageactions.h"

#include "entry/fieldrules.h"
#include "link/portlist.h"
#include "link/reconnectwatcher.h"
#include "web/pagetexts.h"

#include <QJsonArray>

namespace hp {

namespace {

QString str(const char *latin1) { return QString::fromLatin1(latin1); }

// Gives nothing when the id is missing or is not a string. fieldMessage dereferences the result
// unchecked, so a message has to pass this test before it is handed on or held.
std::optional<Field> fieldOf(const QJsonObject &message)
{
    const QJsonValue id = message.value(QLatin1String("id"));
    return id.isString() ? fieldByControl(id.toString()) : std::nullopt;
}

QString idOf(Field f) { return QLatin1String(fieldSpec(f).control); }

bool changesField(const QString &type)
{
    return type == QLatin1String("field") || type == QLatin1String("focus")
           || type == QLatin1String("spin");
}

// Chooses which of a page's two limits counts the message. Types not named here, unknown ones
// included, count against the stricter limit on requests.
bool isTyping(const QString &type)
{
    return changesField(type) || type == QLatin1String("tab") || type == QLatin1String("ack");
}

} // namespace

// Scopes may nest: the outer page and its half-filled batch are put aside here and come back in
// the destructor. A moved-from container has no promised content, hence the explicit clear before
// the new batch starts.
PageActions::Scope::Scope(PageActions &a, PageId page)
    : actions(a), pageBefore(a.m_acting), idsBefore(std::move(a.m_batchIds)),
      linesBefore(std::move(a.m_batchLines)), acting(a.m_handpad, a.faceOf(page))
{
    a.m_acting = page;
    a.m_batchIds.clear();
    a.m_batchLines.clear();
}

// The outer state is back in place before the report is shown, so nothing that sending sets off
// can land in the finished batch. The acting member is destroyed after this body, so Handpad still
// has this page as its acting face during showReport.
PageActions::Scope::~Scope()
{
    PageActions &a = actions;
    const PageId page = a.m_acting;
    std::vector<quint64> ids = std::move(a.m_batchIds);
    const QStringList lines = std::move(a.m_batchLines);
    a.m_acting = pageBefore;
    a.m_batchIds = std::move(idsBefore);
    a.m_batchLines = linesBefore;
    if (!ids.empty())
        a.showReport(page, std::move(ids), lines);
}

PageActions::PageActions(Handpad &handpad, QObject *parent)
    : QObject(parent), m_handpad(handpad)
{
    offeredPorts = [] {
        QStringList names;
        for (const PortEntry &p : portlist::ports())
            names << p.name;
        names << Connection::simulatedPortName();
        return names;
    };
    m_importWait.setSingleShot(true);
    m_importWait.setInterval(ImportWaitMs);
    connect(&m_importWait, &QTimer::timeout, this, &PageActions::cancelImport);
    // One steady clock times the limits of all pages; it must run before the first take reads it.
    m_clock.start();
    m_heldTexts.setSingleShot(true);
    m_heldTexts.setInterval(HeldTextMs);
    connect(&m_heldTexts, &QTimer::timeout, this, [this] {
        // The ids are collected first because taking a text can remove a page from m_pages, which
        // would break a loop running over that map.
        std::vector<PageId> holding;
        for (const auto &[id, face] : m_pages)
            if (!face.heldTexts.empty())
                holding.push_back(id);
        for (PageId id : holding)
            actFor(id, [&] { takeHeldTexts(id); });
    });

    // Before the window's box, which waits for its user, can hold the pages back.
    connect(&handpad, &Handpad::reportRaised, this, &PageActions::onReported);
    // Every page hears every change, its own typing included: each one's "seen" tells it
    // whether its own newer typing is still on the way.
    connect(&handpad, &Handpad::fieldChanged, this, [this](Field f) {
        for (const auto &entry : m_pages)
            sendField(entry.first, f);
        // Tells fieldMessage that its page has just been sent this field, so that it does not send
        // the same text a second time.
        if (m_echoField == f)
            m_echoed = true;
    });
    // Once per list read: the list is emptied first while the reading is reported.
    connect(&handpad, &Handpad::userObjectsChanged, this, [this] {
        if (m_handpad.userObjectsVersion() == m_objectsSent)
            return;
        m_objectsSent = m_handpad.userObjectsVersion();
        broadcast(objectsMessage());
    });
    connect(&handpad, &Handpad::listModeChanged, this, [this](bool on) {
        broadcast({{str("type"), str("listMode")}, {str("on"), on}});
    });

    Connection *c = &handpad.connection();
    // Each of these signals leads to the same complete message, read afresh from the connection,
    // so a page never has to piece its setup view together from single events.
    const auto setup = [this] { broadcast(setupMessage()); };
    connect(c, &Connection::opened, this, setup);
    connect(c, &Connection::openFailed, this, setup);
    for (auto signal : {&Connection::connecting, &Connection::closed, &Connection::gaveUp})
        connect(c, signal, this, setup);
    connect(c, &Connection::lost, this, setup);
    connect(c, &Connection::reconnected, this, setup);
    connect(c, &Connection::reconnectSwitched, this, setup);
    connect(&handpad, &Handpad::awaitingMountChanged, this, setup);
}

void PageActions::broadcast(const QJsonObject &message)
{
    if (sendAll)
        sendAll(message);
}

Handpad::FaceId PageActions::faceOf(PageId page) const
{
    const auto it = m_pages.find(page);
    return it == m_pages.end() ? Handpad::ComputerFace : it->second.face;
}

// Built for each page separately, since "seen" is that page's own count; a single broadcast could
// not carry it.
void PageActions::sendField(PageId page, Field f)
{
    const auto it = m_pages.find(page);
    if (it == m_pages.end() || !sendTo)
        return;
    sendTo(page, {{str("type"), str("field")},
                  {str("id"), idOf(f)},
                  {str("text"), m_handpad.fieldText(f)},
                  {str("seen"), it->second.seen}});
}

void PageActions::welcome(PageId page)
{
    PageFace face;
    face.face = m_handpad.newFace();
    // The entry must exist before fieldsMessage and the later calls look the page up. It also
    // starts the page with "seen" at 0 and with unused limits.
    m_pages.insert_or_assign(page, face);
    if (!sendTo)
        return;
    sendTo(page, fieldsMessage(page));
    sendTo(page, objectsMessage());
    // The ports are gathered for the first page that finds the list empty; later pages get the
    // stored list until a "refresh" replaces it.
    if (m_ports.isEmpty() && offeredPorts)
        m_ports = offeredPorts();
    sendTo(page, setupMessage());
}

QJsonObject PageActions::fieldsMessage(PageId page) const
{
    QJsonObject texts;
    QJsonObject rules;
    for (const FieldSpec &spec : fieldTable()) {
        QString refuses;
        // Tries the printable ASCII characters, 0x20 to 0x7e, one by one against the field's own
        // key filter, so the page's rule comes from the same function as the core's and cannot
        // drift from it.
        for (char16_t c = 0x20; c < 0x7f; ++c)
            if (keyFilterDiscards(spec.role, QChar(c)))
                refuses += QChar(c);
        texts[QLatin1String(spec.control)] = m_handpad.fieldText(spec.role);
        rules[QLatin1String(spec.control)] = QJsonObject{
            {str("numeric"), spec.takesNumber()},
            {str("spinner"), spec.upButton != nullptr},
            {str("refuses"), refuses},
        };
    }
    const auto it = m_pages.find(page);
    return {{str("type"), str("fields")},
            {str("texts"), texts},
            {str("rules"), rules},
            {str("seen"), it == m_pages.end() ? 0 : it->second.seen}};
}

QJsonObject PageActions::objectsMessage() const
{
    return {{str("type"), str("objects")},
            {str("version"), qint64(m_handpad.userObjectsVersion())},
            {str("listMode"), m_handpad.user_object() == 1},
            {str("lines"), QJsonArray::fromStringList(m_handpad.userObjects())}};
}

QJsonObject PageActions::setupMessage() const
{
    Connection &c = m_handpad.connection();
    return {{str("type"), str("setup")},
            {str("ports"), QJsonArray::fromStringList(m_ports)},
            // As the window shows it, also when it opened before the pages came.
            {str("port"), c.openedAs()},
            {str("open"), c.isOpen()},
            {str("opening"), c.isOpening()},
            {str("waiting"), m_handpad.awaitingMount()},
            {str("reconnect"), c.reconnectWatcher().isEnabled()}};
}

bool PageActions::take(PageId page, const QString &type, const QJsonObject &message)
{
    Scope scope(*this, page);
    const auto entry = m_pages.find(page);
    if (entry == m_pages.end())
        return false;
    // Use this reference only up to takeHeldTexts: taking a text may remove the page and its
    // entry, which is why the code after it looks the page up again by id.
    PageFace &face = entry->second;
    const qint64 now = m_clock.elapsed();
    if (isTyping(type)) {
        // allow stands first so that typing of any type is counted. Past the rate, only a text for
        // a known field is put off; focus, spin, tab and ack go on at once, because merging them
        // would lose a step.
        if (!face.typing.allow(now) && type == QLatin1String("field") && fieldOf(message)) {
            // A later text for the same field replaces the held one: of "1", "12" and "123"
            // arriving past the limit, only "123" with its "seq" remains.
            face.heldTexts[*fieldOf(message)] = message;
            // A running timer is not restarted, otherwise steady typing could put the held texts
            // off again and again.
            if (!m_heldTexts.isActive())
                m_heldTexts.start();
            return true;
        }
    } else if (!face.requests.allow(now)) {
        // The result is still true: the message was refused for its pace, not for its form.
        if (sendTo)
            sendTo(page, notice(languageOf(page), tooManyNotice));
        return true;
    }
    // Whatever comes next from the page comes after the texts it typed before.
    takeHeldTexts(page);
    // A report on the page is modal there: its entries wait, as its keys do.
    const bool held = m_handpad.reportWaitingFor(faceOf(page));
    // Field messages go on even while a report waits: fieldMessage then changes nothing in the
    // core but still answers, so the page drops what was typed.
    if (changesField(type)) {
        if (!fieldOf(message)) {
            emit malformed(str("a field that does not exist"));
            return false;
        }
        fieldMessage(page, message, type, held);
    } else if (held && (type == QLatin1String("tab") || type == QLatin1String("takeObject")
                        || type == QLatin1String("import"))) {
        if (sendTo)
            sendTo(page, notice(languageOf(page), reportWaitsNotice));
    } else if (type == QLatin1String("tab")) {
        tabMessage(page, message);
    } else if (type == QLatin1String("ack")) {
        // Handled even while a report waits, or the report could never be closed. A missing id
        // reads as 0, which no report has, since their count starts at 1.
        acknowledge(quint64(message.value(QLatin1String("id")).toInteger()));
    } else if (type == QLatin1String("takeObject")) {
        takeObjectMessage(message);
    } else if (type == QLatin1String("import")) {
        importMessage(page, message);
    } else if (type == QLatin1String("init")) {
        initMessage(message);
    } else if (type == QLatin1String("refresh")) {
        m_ports = offeredPorts ? offeredPorts() : QStringList();
        broadcast(setupMessage());
    } else if (type == QLatin1String("reconnect")) {
        m_handpad.connection().setReconnect(message.value(QLatin1String("on")).toBool());
    } else if (type == QLatin1String("language")) {
        // Chosen on the page: what Handpad tells it from now on comes in that language.
        m_handpad.setFaceLanguage(faceOf(page),
                                  PageTexts::spokenOf(message.value(QLatin1String("languages"))));
    } else {
        emit malformed(str("an unknown message type"));
        return false;
    }
    return true;
}

// Drops codes below 32 and code 127, so "1", a tab and "2" become "12". The length limit in
// fieldMessage is applied after this.
QString PageActions::fieldTextOf(const QString &typed)
{
    QString text;
    text.reserve(typed.size());
    for (const QChar c : typed)
        if (c.unicode() >= 32 && c.unicode() != 127)
            text += c;
    return text;
}

void PageActions::fieldMessage(PageId page, const QJsonObject &message, const QString &type,
                               bool held)
{
    const Field f = *fieldOf(message);
    const auto it = m_pages.find(page);
    if (it == m_pages.end())
        return;
    const QJsonValue seq = message.value(QLatin1String("seq"));
    // Raised before the core is touched, because setFieldText can send the field back at once and
    // that answer must already carry the new count. It never falls: after 7, a message with 5
    // leaves it at 7.
    if (seq.isDouble())
        it->second.seen = std::max(it->second.seen, seq.toInteger());
    m_echoField = f;
    m_echoed = false;
    if (held) {
        // Not taken: the page is told the core's text again, below.
    } else if (type == QLatin1String("spin")) {
        m_handpad.spin(f, message.value(QLatin1String("up")).toBool());
    } else if (type == QLatin1String("focus")) {
        m_handpad.fieldFocused(f);
    } else if (const QString text = fieldTextOf(message.value(QLatin1String("text")).toString());
               text.size() <= MaxFieldChars) {
        // A text that is too long is ignored whole, not cut: 65 characters change nothing, and the
        // page is sent the core's present text.
        m_handpad.setFieldText(f, text);
    }
    // The answer to every such message: the core's text, even when nothing changed (the rule
    // refused a character, or the text was already so), so that the page settles on it.
    if (!m_echoed)
        sendField(page, f);
    m_echoField.reset();
}

void PageActions::takeHeldTexts(PageId page)
{
    const auto it = m_pages.find(page);
    if (it == m_pages.end() || it->second.heldTexts.empty())
        return;
    // Moved out before any text is taken, so that the loop does not depend on the page's entry,
    // which may vanish, and a nested call finds nothing left to take. The texts are taken in the
    // order of Field, not of arrival.
    const std::map<Field, QJsonObject> texts = std::move(it->second.heldTexts);
    it->second.heldTexts.clear();
    for (const auto &[field, message] : texts) {
        Q_UNUSED(field);
        // The page may have gone meanwhile (a report's answer closed it).
        if (m_pages.count(page))
            fieldMessage(page, message, str("field"), m_handpad.reportWaitingFor(faceOf(page)));
    }
}

void PageActions::takeObjectMessage(const QJsonObject &message)
{
    // The list the page chose from may have been replaced since, or have left the screen.
    if (m_handpad.user_object() != 1
        || m_handpad.screen().entryPanel() != EntryPanel::Coordinates) {
        tellInPageWords([&] {
            return tr("The list of user objects is not showing: nothing was taken.");
        });
        return;
    }
    const qint64 index = message.value(QLatin1String("index")).toInteger(-1);
    const QJsonValue version = message.value(QLatin1String("version"));
    // An index counts only together with the version it was chosen from. With version 4 and five
    // lines, index 2 sent with version 4 takes the third line, and sent with version 3 is
    // reported. A negative index skips this test and becomes an empty line below, as does an index
    // past the end.
    if (index >= 0
        && (!version.isDouble()
            || quint64(version.toInteger()) != m_handpad.userObjectsVersion())) {
        tellInPageWords([&] {
            return tr("The list of user objects changed: choose the object again.");
        });
        return;
    }
    const QStringList &lines = m_handpad.userObjects();
    m_handpad.takeUserObject(index >= 0 && index < lines.size() ? lines.at(index) : QString());
}

void PageActions::tabMessage(PageId page, const QJsonObject &message)
{
    const QString from = message.value(QLatin1String("from")).toString();
    const std::optional<Field> focused = fieldByControl(from);
    // tab runs whether or not anything can be sent; without a next field no "focus" goes out. An
    // empty or unknown "from" counts as no focused field.
    if (const auto next = m_handpad.tab(focused); next && sendTo)
        sendTo(page, {{str("type"), str("focus")}, {str("id"), idOf(*next)}});
}

void PageActions::initMessage(const QJsonObject &message)
{
    Connection &c = m_handpad.connection();
    // The name matters only when a port is about to be opened; with one open or opening, the same
    // message closes it or gives up. The list is asked for anew, so a port that has gone since the
    // page was told is refused.
    const QString name = message.value(QLatin1String("port")).toString().trimmed();
    // From the network only what the list offers: no device path or bridge typed in.
    if (!c.isOpen() && !c.isOpening() && !name.isEmpty()
        && !(offeredPorts ? offeredPorts() : QStringList()).contains(name)) {
        tellInPageWords([&] {
            return tr("%1 is not in the port list: choose a port from the list.").arg(name);
        });
        return;
    }
    m_handpad.initialize(name);
}

void PageActions::importMessage(PageId page, const QJsonObject &message)
{
    // A missing size becomes -1 and is malformed. Both 0 and exactly MaxImportBytes pass.
    const qint64 size = message.value(QLatin1String("size")).toInteger(-1);
    if (size < 0) {
        emit malformed(str("a file without its size"));
        return;
    }
    if (size > MaxImportBytes) {
        tellInPageWords([&] {
            return tr("The file is larger than 1 MB: a list of user objects is far smaller.");
        });
        return;
    }
    if (m_importer != NoPage && m_importer != page) {
        tellInPageWords([&] {
            return tr("Another page is sending a file: try again in a moment.");
        });
        return;
    }
    // The allowance is never renewed: announcing again cannot hold the importer for ever.
    if (m_importer == page) {
        tellInPageWords([&] {
            return tr("A file from this page is already on its way: wait for it.");
        });
        return;
    }
    const auto it = m_pages.find(page);
    if (it == m_pages.end())
        return;
    // Not valid until the page's first announcement, which therefore never waits. cancelImport
    // starts it again: a file announced at 0 s and received at 3 s lets the next one in at 13 s.
    QElapsedTimer &last = it->second.lastImport;
    if (last.isValid() && last.elapsed() < m_importIntervalMs) {
        tellInPageWords([&] {
            return tr("One file every %1 s: try again in a moment.").arg(m_importIntervalMs / 1000);
        });
        return;
    }
    last.start();
    m_importer = page;
    m_importSize = size;
    m_importWait.start();
    // The larger limit has to be in force before "importReady" goes out, since the file may follow
    // at once.
    if (allowLargeMessage)
        allowLargeMessage(page, size);
    if (sendTo)
        sendTo(page, {{str("type"), str("importReady")}});
}

bool PageActions::takeImport(PageId page, const QByteArray &bytes)
{
    // A file of the wrong size leaves the allowance as it is, until the right one comes, the time
    // runs out or the page leaves.
    if (page != m_importer || bytes.size() != m_importSize)
        return false;
    // Frees the importer before Handpad reads the bytes, so the allowance is over whatever the
    // import raises. It also clears m_importSize, so the size must be compared first.
    cancelImport();
    actFor(page, [&] { m_handpad.importUserObjectData(bytes); });
    return true;
}

void PageActions::cancelImport()
{
    // Done while m_importer still names the page; clearing it first would leave nobody to take the
    // larger limit from.
    if (m_importer != NoPage && allowLargeMessage)
        allowLargeMessage(m_importer, 0);
    // The interval counts from the allowance's end too: a page that lets it run out cannot take
    // it again at once, before the others.
    if (const auto it = m_pages.find(m_importer); it != m_pages.end())
        it->second.lastImport.start();
    m_importer = NoPage;
    m_importSize = 0;
    m_importWait.stop();
}

void PageActions::pageGone(PageId page)
{
    // Comes before the page's entry is erased, because cancelImport still looks it up.
    if (page == m_importer)
        cancelImport();
    for (auto it = m_open.begin(); it != m_open.end();)
        it = it->second.page == page ? m_open.erase(it) : std::next(it);
    const auto it = m_pages.find(page);
    if (it == m_pages.end())
        return;
    const Handpad::FaceId face = it->second.face;
    // Erased before faceGone, with the face copied out first, so that whatever Handpad signals
    // during that call no longer finds this page.
    m_pages.erase(it);
    m_handpad.faceGone(face);
}

void PageActions::onReported(const QString &text, quint64 id, Handpad::FaceId face)
{
    if (face == Handpad::ComputerFace) {
        // Every page shows it with its text and closes its own copy. Where a window is, it
        // holds the window's keys until closed there; where none is, nobody's.
        if (m_showsComputerReports)
            m_handpad.acknowledgeReport(id);
        // The copies carry no ids of Handpad's, so closing one on a page acknowledges nothing
        // there.
        for (const auto &entry : m_pages)
            showReport(entry.first, {}, {text});
        return;
    }
    const auto page = std::find_if(m_pages.begin(), m_pages.end(),
                                   [face](const auto &p) { return p.second.face == face; });
    if (page == m_pages.end())
        return; // another face's
    // A report raised during the page's own action joins the batch that Scope's destructor shows.
    // Two reports from one action thus arrive as one message with two lines, and one "ack"
    // acknowledges both.
    if (page->first == m_acting) {
        m_batchIds.push_back(id);
        m_batchLines << text;
    } else {
        // Later, from an action of the page (an opening that failed).
        showReport(page->first, {id}, {text});
    }
}

void PageActions::showReport(PageId page, std::vector<quint64> ids, const QStringList &lines)
{
    // The page gets an id from this separate count, because one report shown may stand for several
    // of Handpad's, or for none. It is stored before it is sent, so an answer finds it.
    const quint64 reportId = ++m_lastReport;
    m_open[reportId] = {std::move(ids), lines, page};
    if (sendTo)
        sendTo(page, {{str("type"), str("report")},
                      {str("id"), qint64(reportId)},
                      {str("lines"), QJsonArray::fromStringList(lines)}});
}

void PageActions::acknowledge(quint64 reportId)
{
    const auto it = m_open.find(reportId);
    // Only the page it was shown on closes it.
    if (it == m_open.end() || it->second.page != m_acting)
        return;
    for (quint64 id : it->second.ids)
        m_handpad.acknowledgeReport(id);
    m_open.erase(it);
}

// Handed to notice as a function, as tooManyNotice is: the words must be made while notice has the
// page's language set. A string translated beforehand would keep the language spoken at that
// moment.
QString PageActions::reportWaitsNotice()
{
    return tr("A message is showing on this page: close it first.");
}

QString PageActions::tooManyNotice()
{
    return tr("Too many requests from this page at once: this one was not carried out.");
}

QString PageActions::screenLeftNotice()
{
    return tr("The handpad's screen changed before this key arrived: it was not pressed.");
}

} // namespace hp
