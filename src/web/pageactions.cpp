#include "web/pageactions.h"

#include "entry/fieldrules.h"
#include "link/portlist.h"
#include "link/reconnectwatcher.h"

#include <QJsonArray>

namespace hp {

namespace {

QString str(const char *latin1) { return QString::fromLatin1(latin1); }

std::optional<Field> fieldOf(const QJsonObject &message)
{
    const QJsonValue id = message.value(QLatin1String("id"));
    return id.isString() ? fieldByControl(id.toString()) : std::nullopt;
}

QString idOf(Field f) { return QLatin1String(fieldSpec(f).control); }

} // namespace

PageActions::Scope::Scope(PageActions &a, PageId page)
    : actions(a), pageBefore(a.m_acting), idsBefore(std::move(a.m_batchIds)),
      linesBefore(std::move(a.m_batchLines)), acting(a.m_handpad, a.m_face)
{
    a.m_acting = page;
    a.m_batchIds.clear();
    a.m_batchLines.clear();
}

PageActions::Scope::~Scope()
{
    PageActions &a = actions;
    const PageId page = a.m_acting;
    std::vector<quint64> ids = std::move(a.m_batchIds);
    const QStringList lines = std::move(a.m_batchLines);
    a.m_acting = pageBefore;
    a.m_batchIds = std::move(idsBefore);
    a.m_batchLines = linesBefore;
    a.m_shown = {};
    if (!ids.empty())
        a.showReport(page, std::move(ids), lines);
}

PageActions::PageActions(Handpad &handpad, QObject *parent)
    : QObject(parent), m_handpad(handpad), m_face(handpad.newFace())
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

    connect(&handpad, &Handpad::reported, this, &PageActions::onReported);
    connect(&handpad, &Handpad::fieldChanged, this, [this](Field f, const QString &text) {
        const bool shown = m_shown.page != NoPage && m_shown.field == f && m_shown.text == text;
        broadcast({{str("type"), str("field")}, {str("id"), idOf(f)}, {str("text"), text}},
                  shown ? m_shown.page : NoPage);
    });
    const auto objects = [this] { broadcast(objectsMessage()); };
    connect(&handpad, &Handpad::userObjectsChanged, this, objects);
    connect(&handpad, &Handpad::listModeChanged, this, objects);

    Connection *c = &handpad.connection();
    const auto setup = [this] { broadcast(setupMessage()); };
    connect(c, &Connection::opened, this, [this](const QString &asNamed) {
        m_portName = asNamed;
        m_opener = NoPage;
        broadcast(setupMessage());
    });
    connect(c, &Connection::openFailed, this, [this] {
        m_opener = NoPage;
        broadcast(setupMessage());
    });
    for (auto signal : {&Connection::connecting, &Connection::closed, &Connection::gaveUp})
        connect(c, signal, this, setup);
    connect(c, &Connection::lost, this, setup);
    connect(c, &Connection::reconnected, this, setup);
    connect(c, &Connection::reconnectSwitched, this, setup);
}

void PageActions::broadcast(const QJsonObject &message, PageId except)
{
    if (sendAll)
        sendAll(message, except);
}

void PageActions::welcome(PageId page)
{
    if (!sendTo)
        return;
    sendTo(page, fieldsMessage());
    sendTo(page, objectsMessage());
    if (m_ports.isEmpty() && offeredPorts)
        m_ports = offeredPorts();
    sendTo(page, setupMessage());
    for (const auto &[id, r] : m_open)
        if (r.page == NoPage)
            sendTo(page, {{str("type"), str("report")}, {str("id"), qint64(id)},
                          {str("lines"), QJsonArray::fromStringList(r.lines)}});
}

QJsonObject PageActions::fieldsMessage() const
{
    QJsonObject texts;
    QJsonObject rules;
    for (const FieldSpec &spec : fieldTable()) {
        QString refuses;
        for (char16_t c = 0x20; c < 0x7f; ++c)
            if (keyFilterDiscards(spec.role, QChar(c)))
                refuses += QChar(c);
        texts[QLatin1String(spec.control)] = m_handpad.fieldText(spec.role);
        rules[QLatin1String(spec.control)] = QJsonObject{
            {str("numeric"), spec.kind == FieldKind::Numeric || spec.kind == FieldKind::TzMinutes},
            {str("spinner"), spec.upButton != nullptr},
            {str("refuses"), refuses},
        };
    }
    return {{str("type"), str("fields")}, {str("texts"), texts}, {str("rules"), rules}};
}

QJsonObject PageActions::objectsMessage() const
{
    return {{str("type"), str("objects")},
            {str("listMode"), m_handpad.user_object() == 1},
            {str("lines"), QJsonArray::fromStringList(m_handpad.userObjects())}};
}

QJsonObject PageActions::setupMessage() const
{
    Connection &c = m_handpad.connection();
    return {{str("type"), str("setup")},
            {str("ports"), QJsonArray::fromStringList(m_ports)},
            {str("port"), m_portName},
            {str("open"), c.isOpen()},
            {str("opening"), c.isOpening()},
            {str("reconnect"), c.reconnectWatcher().isEnabled()}};
}

bool PageActions::take(PageId page, const QString &type, const QJsonObject &message)
{
    Scope scope(*this, page);
    if (type == QLatin1String("field") || type == QLatin1String("focus")
        || type == QLatin1String("spin")) {
        if (!fieldOf(message)) {
            emit malformed(str("a field that does not exist"));
            return false;
        }
        fieldMessage(page, message, type);
    } else if (type == QLatin1String("tab")) {
        tabMessage(page, message);
    } else if (type == QLatin1String("ack")) {
        acknowledge(quint64(message.value(QLatin1String("id")).toInteger()));
    } else if (type == QLatin1String("takeObject")) {
        const qint64 index = message.value(QLatin1String("index")).toInteger(-1);
        const QStringList &lines = m_handpad.userObjects();
        m_handpad.takeUserObject(index >= 0 && index < lines.size() ? lines.at(index) : QString());
    } else if (type == QLatin1String("import")) {
        importMessage(page, message);
    } else if (type == QLatin1String("init")) {
        initMessage(page, message);
    } else if (type == QLatin1String("refresh")) {
        m_ports = offeredPorts ? offeredPorts() : QStringList();
        broadcast(setupMessage());
    } else if (type == QLatin1String("reconnect")) {
        m_handpad.connection().setReconnect(message.value(QLatin1String("on")).toBool());
    } else {
        emit malformed(str("an unknown message type"));
        return false;
    }
    return true;
}

void PageActions::fieldMessage(PageId page, const QJsonObject &message, const QString &type)
{
    const Field f = *fieldOf(message);
    if (type == QLatin1String("spin")) {
        m_handpad.spin(f, message.value(QLatin1String("up")).toBool());
        return;
    }
    const bool focus = type == QLatin1String("focus");
    // The page shows this already: its own typing is not sent back to it (it may have typed
    // on meanwhile).
    const QString text = focus ? QString() : message.value(QLatin1String("text")).toString();
    m_shown = {page, f, text};
    if (focus)
        m_handpad.fieldFocused(f);
    else
        m_handpad.setFieldText(f, text);
}

void PageActions::tabMessage(PageId page, const QJsonObject &message)
{
    const QString from = message.value(QLatin1String("from")).toString();
    const std::optional<Field> focused = fieldByControl(from);
    if (const auto next = m_handpad.tab(focused); next && sendTo)
        sendTo(page, {{str("type"), str("focus")}, {str("id"), idOf(*next)}});
}

void PageActions::initMessage(PageId page, const QJsonObject &message)
{
    Connection &c = m_handpad.connection();
    const QString name = message.value(QLatin1String("port")).toString().trimmed();
    // From the network only what the list offers: no device path or bridge typed in.
    if (!c.isOpen() && !c.isOpening() && !name.isEmpty()
        && !(offeredPorts ? offeredPorts() : QStringList()).contains(name)) {
        m_handpad.tell(tr("%1 is not in the port list: choose a port from the list.").arg(name));
        return;
    }
    if (!c.isOpen() && !c.isOpening())
        m_opener = page;
    m_handpad.initialize(name);
}

void PageActions::importMessage(PageId page, const QJsonObject &message)
{
    const qint64 size = message.value(QLatin1String("size")).toInteger(-1);
    if (size < 0) {
        emit malformed(str("a file without its size"));
        return;
    }
    if (size > MaxImportBytes) {
        m_handpad.tell(tr("The file is larger than 1 MB: a list of user objects is far smaller."));
        return;
    }
    if (m_importer != NoPage && m_importer != page) {
        m_handpad.tell(tr("Another page is sending a file: try again in a moment."));
        return;
    }
    m_importer = page;
    m_importSize = size;
    m_importWait.start();
    if (allowLargeMessage)
        allowLargeMessage(page, size);
    if (sendTo)
        sendTo(page, {{str("type"), str("importReady")}});
}

bool PageActions::takeImport(PageId page, const QByteArray &bytes)
{
    if (page != m_importer || bytes.size() != m_importSize)
        return false;
    cancelImport();
    actFor(page, [&] { m_handpad.importUserObjectData(bytes); });
    return true;
}

void PageActions::cancelImport()
{
    if (m_importer != NoPage && allowLargeMessage)
        allowLargeMessage(m_importer, 0);
    m_importer = NoPage;
    m_importSize = 0;
    m_importWait.stop();
}

void PageActions::pageGone(PageId page)
{
    if (page == m_importer)
        cancelImport();
    if (page == m_opener)
        m_opener = NoPage;
    // Nobody is left to read its reports: they are not to hold the keys of the others.
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it->second.page == page) {
            for (quint64 id : it->second.ids)
                m_handpad.acknowledgeReport(id);
            it = m_open.erase(it);
        } else {
            ++it;
        }
    }
}

void PageActions::onReported(const QString &text, quint64 id, Handpad::FaceId face)
{
    if (face == m_face && m_acting != NoPage) {
        m_batchIds.push_back(id);
        m_batchLines << text;
    } else if (face == m_face) {
        // Later, from an action of a page (an opening that failed): to that page; when it has
        // gone, the computer tells it instead.
        const PageId to = m_opener;
        m_opener = NoPage;
        if (to != NoPage) {
            showReport(to, {id}, {text});
        } else {
            m_handpad.acknowledgeReport(id);
            Handpad::Acting computer(m_handpad, Handpad::ComputerFace);
            m_handpad.tell(text);
        }
    } else if (face == Handpad::ComputerFace && m_showsComputerReports) {
        showReport(NoPage, {id}, {text});
    }
}

void PageActions::showReport(PageId page, std::vector<quint64> ids, const QStringList &lines)
{
    const quint64 reportId = ++m_lastReport;
    m_open[reportId] = {std::move(ids), lines, page};
    const QJsonObject message{{str("type"), str("report")},
                              {str("id"), qint64(reportId)},
                              {str("lines"), QJsonArray::fromStringList(lines)}};
    if (page == NoPage)
        broadcast(message);
    else if (sendTo)
        sendTo(page, message);
}

void PageActions::acknowledge(quint64 reportId)
{
    const auto it = m_open.find(reportId);
    if (it == m_open.end())
        return;
    // Only the page it was shown on closes a page's report; one shown on every page is
    // closed on all of them by the first.
    if (it->second.page != NoPage && it->second.page != m_acting)
        return;
    for (quint64 id : it->second.ids)
        m_handpad.acknowledgeReport(id);
    const bool everywhere = it->second.page == NoPage;
    m_open.erase(it);
    if (everywhere)
        broadcast({{str("type"), str("reportDone")}, {str("id"), qint64(reportId)}});
}

QString PageActions::reportWaitsNotice() const
{
    if (m_handpad.reportFace() == m_face)
        return tr("A message is showing on another page: it must be closed there first.");
    return tr("Handpad is showing a message on the computer: answer it there first.");
}

} // namespace hp
