#include "app/myform.h"

#include "app/controls.h"
#include "app/displaypacer.h"
#include "app/displaywriter.h"
#include "app/elidinglineedit.h"
#include "app/entrypanels.h"
#include "app/linkoptionsrow.h"
#include "app/portitemdelegate.h"
#include "options/settings.h"
#include "app/statuscolumn.h"
#include "app/windowkeys.h"
#include "link/reconnectwatcher.h"
#include "look/artbehind.h"
#include "look/artwork.h"
#include "look/fonts.h"
#include "look/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace hp {

namespace {

constexpr qreal SetupRowPoints = 9;

using Fonts::sans;
using Fonts::sansBold;
using namespace controls;

} // namespace

MyForm::MyForm(Settings *settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_settings(settings),
      m_core(std::make_unique<Handpad>(settings))
{
    setObjectName(QStringLiteral("MyForm"));
    setWindowTitle(tr("Handpad"));
    setWindowIcon(Artwork::icon());
    setFixedSize(Width, Height);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowGrey);
    setPalette(pal);

    showMessage = [this](const QString &text) { showMessageBox(text); };
    chooseUserObjectFile = [this] { return askUserObjectFile(); };

    buildWindow();

    // The port that last opened as the box's text, so that "Initialize" opens it with one
    // press. The box is built, and the system's ports looked up, when the setup view first shows.
    m_initText = tr("Initialize");
    if (m_settings)
        m_portText = portlist::currentName(m_settings->lastPort(), m_settings->lastStablePort());

    wireConnection();

    label14->setText(QString());
    removeEntryPanels();
    m_setupOptions->hide();

    m_keys = std::make_unique<WindowKeys>(this, m_core.get(), m_entry, portBox, m_setupOptions);
    qApp->installEventFilter(this);
    buildLook();
}

MyForm::~MyForm()
{
    qApp->removeEventFilter(this);
    m_faces.clear();
    // Closed before the widgets go: closing the port may still call back into the window.
    m_core.reset();
}

void MyForm::buildWindow()
{
    buildTopStrip();
    m_status = new StatusColumn(this);
    panel2 = m_status->frame();
    buildSetup();
    buildHandpadView();
    m_entry = new EntryPanels(m_core.get(), this);
    connect(m_entry, &EntryPanels::openClicked, this, &MyForm::file_open);
    connect(m_entry, &EntryPanels::importClicked, this, &MyForm::import_data);
    // Built when a screen first asks for it: scaled as the window is.
    connect(m_entry, &EntryPanels::built, this, [this](QFrame *panel) { m_scaler.adopt(this, panel); });

    // Front to back as the window was drawn.
    for (QWidget *w : std::initializer_list<QWidget *>{
             pnlTxtBox, panel1,
             panel2, label1, btnSelect3, btnSelect2, btnSelect1, label14, btnLeft,
             btnRight, btnUp, btnDown})
        w->raise();
}

void MyForm::buildTopStrip()
{
    panel1 = named<QFrame>(this, "panel1");
    panel1->setGeometry(1, 1, 763, 56);
    panel1->setStyleSheet(QStringLiteral("QFrame#panel1{background:black;}"));

    auto *panel21 = named<QLabel>(panel1, "panel21");
    panel21->setGeometry(0, 2, 152, 53);
    panel21->setProperty("artwork", QStringLiteral("logo")); // redrawn sharp when scaled
    panel21->setPixmap(Artwork::pixmap(QStringLiteral("logo"), QSize(152, 53)));
    panel21->setAlignment(Qt::AlignCenter);

    button4 = textButton(panel1, "button4", tr("Setup COM Port"), {178, 11, 117, 26}, Info, 9.25,
                         "bar.svg");
    button5 = textButton(panel1, "button5", tr("Handpad Interface"), {308, 11, 165, 26}, Info,
                         9.25, "bar.svg");
    button3 = textButton(panel1, "button3", tr("About "), {488, 11, 72, 26}, Qt::white, 9.25,
                         "bar.svg");
    connect(button4, &QPushButton::clicked, this, &MyForm::button4_Click);
    connect(button5, &QPushButton::clicked, this, &MyForm::button5_Click);
    connect(button3, &QPushButton::clicked, this, &MyForm::button3_Click);

    lblExitApp = label(panel1, "lblExitApp", QStringLiteral("X"), 740, 0, sans(13.8), AccentGreen);
}

void MyForm::buildHandpadView()
{
    label1 = label(this, "label1", tr("HandPad Screen"), 170, 62, sansBold(12), Qt::white);
    // The grey plate centred behind the caption, clipped to the caption's own size.
    new ArtBehind(label1, QStringLiteral("plate-grey"), ArtBehind::Centre);

    pnlTxtBox = named<QFrame>(this, "pnlTxtBox");
    pnlTxtBox->setGeometry(174, 87, 387, 144);
    // Its plate is drawn at the panel's size: a larger one would be held and scaled down.
    new ArtBehind(pnlTxtBox, QStringLiteral("plate-display"), ArtBehind::Fill, QColor(60, 60, 69));
    {
        // A new text box lays out its empty page in the application's face as it is made. Made
        // while that face is the display's own, it loads no face that it never shows.
        const QFont face = QApplication::font();
        QApplication::setFont(Fonts::display());
        richTxtRx = named<QTextEdit>(pnlTxtBox, "richTxtRx");
        QApplication::setFont(face);
    }
    richTxtRx->setGeometry(12, 2, 309, 140);
    richTxtRx->setFrameShape(QFrame::NoFrame);
    richTxtRx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    richTxtRx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    richTxtRx->setLineWrapMode(QTextEdit::WidgetWidth);
    richTxtRx->setWordWrapMode(QTextOption::WordWrap);
    richTxtRx->setAcceptRichText(false);
    // The mount's screen as it sent it: a keystroke there would show what it never sent.
    richTxtRx->setReadOnly(true);
    richTxtRx->setFont(Fonts::display());
    QPalette p = richTxtRx->palette();
    p.setColor(QPalette::Base, ColumnGrey);
    p.setColor(QPalette::Text, Qt::white);
    richTxtRx->setPalette(p);
    // The text's colour from the palette: dimmed while the mount has not confirmed a screen.
    richTxtRx->setStyleSheet(QStringLiteral("QTextEdit{background:%1;}").arg(rgb(ColumnGrey)));
    m_displayWriter = std::make_unique<DisplayWriter>(richTxtRx);

    btnSelect1 = textButton(this, "btnSelect1", QCoreApplication::translate("hp::SoftKey", "Execute"),
                            {174, 245, 77, 26}, Qt::white, 9, "bar.svg");
    btnSelect2 = textButton(this, "btnSelect2", QCoreApplication::translate("hp::SoftKey", "Cancel"),
                            {264, 245, 77, 26}, Qt::white, 9, "bar.svg");
    btnSelect3 = textButton(this, "btnSelect3", QCoreApplication::translate("hp::SoftKey", "Top"),
                            {355, 245, 77, 26}, Qt::white, 9, "bar.svg");
    btnLeft = arrowButton(this, "btnLeft", {455, 241, 30, 30}, "key-left.svg");
    btnRight = arrowButton(this, "btnRight", {487, 241, 30, 30}, "key-right.svg");
    btnUp = arrowButton(this, "btnUp", {575, 160, 30, 30}, "key-up.svg");
    btnDown = arrowButton(this, "btnDown", {575, 193, 30, 30}, "key-down.svg");
    connect(btnSelect1, &QPushButton::clicked, this, &MyForm::btnSelect1_Click);
    connect(btnSelect2, &QPushButton::clicked, this, &MyForm::btnSelect2_Click);
    connect(btnSelect3, &QPushButton::clicked, this, &MyForm::btnSelect3_Click);
    connect(btnLeft, &QPushButton::clicked, this, &MyForm::btnLeft_Click);
    connect(btnRight, &QPushButton::clicked, this, &MyForm::btnRight_Click);
    connect(btnUp, &QPushButton::clicked, this, &MyForm::btnUp_Click);
    connect(btnDown, &QPushButton::clicked, this, &MyForm::btnDown_Click);

    label14 = label(this, "label14", QString(), 170, 288, sansBold(12), Qt::white);
    label14->setMinimumWidth(300);
}

void MyForm::buildSetup()
{
    m_setupOptions = named<QWidget>(this, "setupOptions");
    m_setupOptions->setGeometry(194, 150, 555, 430);
    auto *rows = new QVBoxLayout(m_setupOptions);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    rows->addStretch(1);
}

// The port box and its buttons, built when the setup view first opens: with the port's text
// and the caption they have by then, scaled as the window is. No other control shown with them
// overlaps them.
void MyForm::buildSetupControls()
{
    if (portBox)
        return;
    portBox = named<QComboBox>(this, "portBox");
    // The face it would take from the window at full size; the scaler sizes it from there.
    portBox->setFont(QApplication::font(portBox));
    portBox->setGeometry(194, 111, 86, portBox->sizeHint().height());
    portBox->setEditable(true);
    // A long name keeps the box's size: its start shows, the whole name is the tooltip.
    portBox->setLineEdit(new ElidingLineEdit(portBox));
    connect(portBox, &QComboBox::editTextChanged, portBox, &QWidget::setToolTip);
    portBox->setInsertPolicy(QComboBox::NoInsert);
    portBox->setStyleSheet(QStringLiteral("QComboBox{color:white;background:%1;}").arg(rgb(ColumnGrey)));
    btnInit = textButton(this, "btnInit", m_initText, {302, 106, 77, 26}, Qt::white, 9, "bar.svg");
    btnRefresh = textButton(this, "btnRefresh", tr("Refresh"), {386, 106, 77, 26}, Qt::white, 9, "bar.svg");
    connect(btnInit, &QPushButton::clicked, this, &MyForm::btnInit_Click);
    connect(btnRefresh, &QPushButton::clicked, this, &MyForm::btnRefresh_Click);
    fillPortBox(QList<PortEntry>());
    portBox->setEditText(m_portText);
    for (QWidget *w : setupControls()) {
        w->hide();
        m_scaler.adopt(this, w);
    }
}

QList<QWidget *> MyForm::setupControls() const
{
    if (!portBox)
        return {};
    return {portBox, btnRefresh, btnInit};
}

void MyForm::setInitCaption(const QString &text)
{
    m_initText = text;
    if (btnInit)
        btnInit->setText(text);
}

// Built when the About view first opens; its long texts are the slowest labels to lay out.
void MyForm::buildAbout()
{
    if (lblAbout1)
        return;
    const QFont text = sans(Fonts::InterfacePoints);
    lblAbout1 = label(this, "lblAbout1", Artwork::aboutText(), 170, 89, text, Qt::white);
    QFont link = text;
    link.setUnderline(true);
    linkLabel1 = label(this, "linkLabel1", Artwork::supportAddress(), 170, 234, link,
                       QColor(135, 206, 250));
    lblAbout2 = label(this, "lblAbout2", Artwork::rightsText(), 170, 253, text, Qt::white);
    // Scaled as the window is; no other control shown with them overlaps them.
    for (QWidget *w : aboutTexts())
        m_scaler.adopt(this, w);
}

QList<QWidget *> MyForm::aboutTexts() const
{
    if (!lblAbout1)
        return {};
    return {lblAbout1, linkLabel1, lblAbout2};
}

QWidget *MyForm::setupOptions()
{
    buildSetupRows();
    return m_setupOptions;
}

void MyForm::buildSetupRows()
{
    if (m_setupRowsBuilt)
        return;
    m_setupRowsBuilt = true;
    buildLinkOptions();
    buildLookOptions();
    for (const auto &build : std::exchange(m_laterRows, {}))
        if (QWidget *row = build())
            addSetupRow(row);
}

void MyForm::addSetupRowLater(std::function<QWidget *()> build)
{
    if (!m_setupRowsBuilt) {
        m_laterRows.push_back(std::move(build));
        return;
    }
    if (QWidget *row = build())
        addSetupRow(row);
}

void MyForm::keepFace(std::unique_ptr<QObject> face)
{
    m_faces.push_back(std::move(face));
}

// The setup view's row shows the connection's switches and passes on the user's.
void MyForm::buildLinkOptions()
{
    Connection *c = &m_core->connection();
    m_linkOptions = new LinkOptionsRow;
    m_linkOptions->setDefaultTraceFile(Connection::defaultTraceFile());
    addSetupRow(m_linkOptions);
    m_linkOptions->setReconnect(c->reconnectWatcher().isEnabled());
    m_linkOptions->showTrace(c->trace().isOpen(), c->trace().isOpen() ? c->trace().path() : m_tracePath);
    connect(m_linkOptions, &LinkOptionsRow::reconnectToggled, c, &Connection::setReconnect);
    connect(c, &Connection::reconnectSwitched, m_linkOptions, &LinkOptionsRow::setReconnect);
    connect(m_linkOptions, &LinkOptionsRow::traceToggled, c, &Connection::setTraceSwitch);
}

void MyForm::addSetupRow(QWidget *row)
{
    // The window's face for every row; under a row's style sheet a child does not take its
    // row's font, so each gets it.
    row->setFont(sans(SetupRowPoints));
    for (QWidget *w : row->findChildren<QWidget *>())
        w->setFont(sans(SetupRowPoints));
    auto *rows = static_cast<QVBoxLayout *>(m_setupOptions->layout());
    // Above the closing stretch, in the order added.
    rows->insertWidget(rows->count() - 1, row);
    // A row added after the window was scaled (the web handpad's) is scaled with it.
    m_scaler.adopt(this, row);
}

void MyForm::fillPortBox()
{
    if (!m_portsListed) {
        // The drop-down's list is made here, when it first has the system's ports to show:
        // wide enough for the adapters' own words beside their names.
        portBox->view()->setMinimumWidth(480);
        portBox->setItemDelegate(new PortItemDelegate(portBox));
    }
    fillPortBox(listPorts());
    m_portsListed = true;
}

// The ports in the system's order, then the bridges and the simulated mount; nothing selected.
void MyForm::fillPortBox(const QList<PortEntry> &ports)
{
    portNameArray.clear();
    portBox->clear();
    for (const PortEntry &port : ports) {
        portNameArray << port.name;
        portBox->addItem(port.name);
        const int row = portBox->count() - 1;
        const QString details = portlist::details(port);
        portBox->setItemData(row, details, PortItemDelegate::DetailsRole);
        QStringList tip{details};
        if (!port.stablePath.isEmpty())
            tip << port.stablePath;
        tip.removeAll(QString());
        portBox->setItemData(row, tip.join(QLatin1Char('\n')), Qt::ToolTipRole);
    }
    // Network bridges that opened before, newest first.
    if (m_settings)
        for (const QString &name : m_settings->recentPorts())
            if (portBox->findText(name) < 0 && name != Connection::simulatedPortName())
                portBox->addItem(name);
    // On a pseudo-terminal or, where there are none, a loopback TCP port: always there.
    portBox->addItem(Connection::simulatedPortName());
    portBox->setCurrentIndex(-1);
    portBox->setEditText(QString());
}

EntryPanel MyForm::panelOfMode(int btnMode)
{
    switch (btnMode) {
    case 3: return EntryPanel::Coordinates;
    case 4: return EntryPanel::Catalogue4;
    case 7: return EntryPanel::Location;
    case 8: return EntryPanel::DateTime;
    case 9: return EntryPanel::Catalogue3;
    default: return EntryPanel::None;
    }
}

QFrame *MyForm::entryPanel(EntryPanel p) const
{
    return m_entry->panel(p);
}

QLineEdit *MyForm::field(Field f) const
{
    return m_entry->field(f);
}

// ---- serial port ---------------------------------------------------------------------------

void MyForm::btnRefresh_Click()
{
    fillPortBox();
}

void MyForm::btnInit_Click()
{
    // The captions follow the connection's signals: a page may press it too.
    m_core->initialize((portBox ? portBox->currentText() : m_portText).trimmed());
}

void MyForm::openAtStart(const QString &name)
{
    if (portBox)
        portBox->setEditText(name);
    else
        m_portText = name;
    btnInit_Click();
}

void MyForm::wireConnection()
{
    Connection *c = &m_core->connection();
    connect(m_core.get(), &Handpad::reported, this, &MyForm::showReport);
    // Drawn at a reader's pace; the core, the trace and the pages have every frame.
    m_pacer = new DisplayPacer(this);
    connect(m_core.get(), &Handpad::screenApplied, m_pacer, &DisplayPacer::offer);
    connect(m_pacer, &DisplayPacer::show, this, &MyForm::applyScreen);
    connect(m_core.get(), &Handpad::keyRefused, this, [](Handpad::FaceId face) {
        // The window's own message waits: it is the answer to why the key did nothing.
        if (face != Handpad::ComputerFace)
            return;
        QApplication::beep();
        if (QWidget *box = QApplication::activeModalWidget()) {
            box->raise();
            box->activateWindow();
        }
    });
    connect(m_core.get(), &Handpad::listModeChanged, this, [this](bool on) {
        // A list from a page may come while the mount or the window has moved on: the caption
        // is the coordinates panel's, and only while that panel is placed.
        const QFrame *coordinates = m_entry->builtPanel(EntryPanel::Coordinates);
        if (coordinates && !coordinates->isHidden())
            label14->setText(on ? tr("Import Coordinates") : tr("Enter Coordinates"));
    });
    connect(c, &Connection::connecting, this, [this] {
        m_initCaption = m_initText;
        setInitCaption(tr("Connecting..."));
    });
    connect(c, &Connection::opened, this, &MyForm::onOpened);
    // The handpad tells the reason right after these.
    connect(m_core.get(), &Handpad::openFailed, this, [this] {
        // A failed opening leaves the caption as it was before, also after "Connecting...".
        if (m_initText == tr("Connecting..."))
            setInitCaption(m_initCaption);
    });
    connect(m_core.get(), &Handpad::lost, this, [this] { setInitCaption(tr("Initalize")); });
    connect(c, &Connection::closed, this, [this] { setInitCaption(tr("Initalize")); });
    // Given up while connecting: quietly, with the caption as it was.
    connect(c, &Connection::gaveUp, this, [this] { setInitCaption(m_initCaption); });
    connect(c, &Connection::reconnected, this, &MyForm::onReconnected);
    // Said in the view caption's place, as a return is; the kept screen dimmed meanwhile.
    connect(m_core.get(), &Handpad::awaitingMountChanged, this, [this](bool waiting) {
        m_displayWriter->setConfirmed(!waiting);
        const QString from = waiting ? tr("HandPad Screen") : tr("Waiting for the mount...");
        if (label1->text() == from)
            setCaption(label1, handpadCaption());
    });

    if (m_settings)
        m_tracePath = m_settings->traceFile();
    connect(c, &Connection::traceSwitched, this, [this](bool on, const QString &path) {
        if (!m_linkOptions) {
            if (!path.isEmpty())
                m_tracePath = path;
            return;
        }
        m_linkOptions->showTrace(on, path.isEmpty() ? m_linkOptions->traceFile() : path);
    });

    m_returnNote.setSingleShot(true);
    m_returnNote.setInterval(ReturnNoteMs);
    connect(&m_returnNote, &QTimer::timeout, this, [this] {
        if (label1->text() != m_captionBeforeNote && label1->text().startsWith(tr("Reconnected")))
            setCaption(label1, m_captionBeforeNote == tr("Waiting for the mount...")
                                   ? handpadCaption()
                                   : m_captionBeforeNote);
    });
}

void MyForm::onOpened(const QString &asNamed, bool network)
{
    setInitCaption(tr("Close"));
    // A bridge that opened is in the drop-down from now on, above the simulated mount (a box
    // built later lists it from the settings).
    if (network && portBox && portBox->findText(asNamed) < 0) {
        const QString typed = portBox->currentText();
        const int simulatedRow = portBox->findText(Connection::simulatedPortName());
        portBox->insertItem(simulatedRow < 0 ? portBox->count() : simulatedRow, asNamed);
        portBox->setEditText(typed);
    }

    // The opening may complete in any view (a bridge answers later, a page opens the port).
    for (QWidget *w : setupControls() + aboutTexts())
        w->hide();
    m_setupOptions->hide();
    place(pnlTxtBox);
    setCaption(label1, handpadCaption());
    label14->setText(QString());
    label14->show();
    setAbout(false);
    setKeysVisible(true);
    removeEntryPanels();
}

QString MyForm::handpadCaption() const
{
    return m_core->awaitingMount() ? tr("Waiting for the mount...") : tr("HandPad Screen");
}

void MyForm::setAbout(bool on)
{
    // A screen held back by the pacer came in the view shown until now: drawn as for that one.
    m_pacer->flush();
    m_about = on;
    // The setup and About views keep the fields as they are when an entry screen comes.
    m_core->setFocusStep(!on);
}

void MyForm::onReconnected(const QString &name)
{
    setInitCaption(tr("Close"));
    // Told without another box: the view caption says so for a few seconds.
    if (!m_returnNote.isActive())
        m_captionBeforeNote = label1->text();
    // The whole name, as the ends of two paths may be alike (/dev/pts/0, tcp://host:0); only
    // one too long for the window loses its middle.
    const QString note = tr("Reconnected to %1");
    const QFontMetrics metrics(label1->font());
    const int room = width() - label1->x() - metrics.horizontalAdvance(note.arg(QString())) - metrics.averageCharWidth();
    setCaption(label1, note.arg(metrics.elidedText(name, Qt::ElideMiddle, room)));
    m_returnNote.start();
}

// ---- views ---------------------------------------------------------------------------------

void MyForm::button5_Click()
{
    setAbout(false);
    for (QWidget *w : aboutTexts() + setupControls() + QList<QWidget *>{m_setupOptions})
        w->hide();
    place(pnlTxtBox);
    setCaption(label1, handpadCaption());
    setKeysVisible(true);
    label14->show();
    const EntryPanel current = panelOfMode(m_core->btnMode());
    if (QFrame *panel = entryPanel(current)) {
        place(panel);
        // Its own title, also when its screen came while another view was up.
        label14->setText(entryCaption(current));
        label14->adjustSize();
    }
}

void MyForm::button4_Click()
{
    setAbout(true);
    removePanel(pnlTxtBox);
    setCaption(label1, tr("Serial Port Setup"));
    label14->hide();
    removeEntryPanels();
    setKeysVisible(false);
    buildSetupRows();
    buildSetupControls();
    if (!m_portsListed) {
        const QString typed = portBox->currentText();
        fillPortBox();
        portBox->setEditText(typed);
    }
    for (QWidget *w : setupControls())
        w->show();
    m_setupOptions->show();
    m_setupOptions->raise();
    for (QWidget *w : aboutTexts())
        w->hide();
}

void MyForm::button3_Click()
{
    setAbout(true);
    removePanel(pnlTxtBox);
    for (QWidget *w : setupControls())
        w->hide();
    m_setupOptions->hide();
    setKeysVisible(false);
    label14->hide();
    removeEntryPanels();
    setCaption(label1, tr("About"));
    buildAbout();
    for (QWidget *w : aboutTexts())
        w->show();
}

void MyForm::lblExitApp_Click()
{
    close();
    QCoreApplication::quit();
}

void MyForm::setKeysVisible(bool visible)
{
    for (QWidget *k : {btnDown, btnUp, btnLeft, btnRight, btnSelect1, btnSelect2, btnSelect3})
        k->setVisible(visible);
}

void MyForm::placeEntryPanel(EntryPanel p)
{
    removeEntryPanels();
    if (QFrame *panel = entryPanel(p))
        place(panel);
}

void MyForm::removeEntryPanels()
{
    for (EntryPanel p : {EntryPanel::Coordinates, EntryPanel::DateTime, EntryPanel::Location,
                         EntryPanel::Catalogue3, EntryPanel::Catalogue4})
        if (QFrame *panel = m_entry->builtPanel(p))
            removePanel(panel);
}

// ---- screens -------------------------------------------------------------------------------

void MyForm::highlight(int i, int b, bool c)
{
    QTextCursor cursor(richTxtRx->document());
    const int end = richTxtRx->document()->characterCount() - 1;
    i = qBound(0, i, end);
    b = qBound(i, b, end);
    cursor.setPosition(i);
    cursor.setPosition(b, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(c ? QFont::Bold : QFont::Normal);
    format.setBackground(c ? QColor(56, 56, 55) : QColor(27, 27, 27));
    cursor.mergeCharFormat(format);
}

bool MyForm::displayHeld() const
{
    return m_pacer->holding();
}

void MyForm::applyScreen(const ScreenUpdate &u)
{
    if (u.displayText)
        m_displayWriter->write(*u.displayText);
    for (const LineFormat &f : u.formats)
        highlight(f.from, f.to, f.highlighted);

    m_status->show(u);
    if (!u.complete)
        return;

    QPushButton *const softKeys[] = {btnSelect1, btnSelect2, btnSelect3};
    for (std::size_t k = 0; k < 3; ++k)
        if (u.captions[k])
            softKeys[k]->setText(
                QCoreApplication::translate("hp::SoftKey", u.captions[k]->toUtf8().constData()));
    if (u.select1 == Select1Visibility::Hide)
        btnSelect1->hide();
    else if (u.select1 == Select1Visibility::ShowUnlessAbout && !m_about)
        btnSelect1->show();

    if (u.clearsPanels || (u.showSoftKeysUnlessAbout && !m_about)) {
        if (u.showSoftKeysUnlessAbout)
            for (QWidget *k : softKeys)
                k->show();
        label14->setText(QString());
        removeEntryPanels();
    }
    if (u.panel != EntryPanel::None && !m_about) {
        label14->show();
        label14->setText(QCoreApplication::translate("hp::EntryTitle", u.entryTitle.toUtf8().constData()));
        label14->adjustSize();
        placeEntryPanel(u.panel);
        if (u.panel == EntryPanel::Coordinates)
            m_entry->secondUserObjectButton()->setVisible(m_core->user_object() == 1);
        focusFirstField(u.panel);
    }
}

bool MyForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return m_keys->key(watched, static_cast<QKeyEvent *>(event));
    case QEvent::Wheel:
        return m_keys->wheel(watched, static_cast<QWheelEvent *>(event));
    case QEvent::FocusIn:
        if (auto *w = qobject_cast<QLineEdit *>(watched); w && w->window() == this)
            if (auto f = fieldByControl(w->objectName()); f && field(*f) == w)
                fieldFocused(*f, static_cast<QFocusEvent *>(event)->reason());
        return false;
    case QEvent::MouseButtonPress:
        if (watched == panel1) {
            m_dragging = true;
            m_offset = static_cast<QMouseEvent *>(event)->position().toPoint();
            return true;
        }
        // The logo takes its own clicks: a drag starts on the bare strip only.
        if (watched == panel1->findChild<QLabel *>(QStringLiteral("panel21"))
            || watched == lblExitApp)
            return true;
        return false;
    case QEvent::MouseMove:
        if (watched == panel1 && m_dragging) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            move(mapToGlobal(at) - m_offset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == panel1) {
            m_dragging = false;
            return true;
        }
        if (watched == lblExitApp) {
            lblExitApp_Click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// ---- messages ------------------------------------------------------------------------------

void MyForm::showMessageBox(const QString &text)
{
    QMessageBox box(this);
    // No title of our own. An empty one would make the platform show the program's name there.
    box.setWindowTitle(QStringLiteral(" "));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // A window of its own, which the scale of this one does not reach: its words follow it.
    if (const QFont font = box.font(); scale() != 1.0 && font.pointSizeF() > 0) {
        QFont scaled = font;
        scaled.setPointSizeF(font.pointSizeF() * scale());
        box.setFont(scaled);
    }
    box.exec();
}

void MyForm::message(const QString &text)
{
    m_core->tell(text);
}

void MyForm::showReport(const QString &text, quint64 id, Handpad::FaceId face)
{
    // A page's own reports show on that page.
    if (face != Handpad::ComputerFace)
        return;
    // Closing the box gives the focus back to the field that had it, and that return empties
    // the field. Done here rather than on the focus event: the platform's return of the focus
    // looks like a return from another program (which keeps the text), arrives later or, on
    // some platforms, not at all.
    QWidget *const back = focusWidget();
    showMessage(text);
    m_core->acknowledgeReport(id);
    if (!back || back != focusWidget() || !back->isVisible())
        return;
    if (const auto f = fieldByControl(back->objectName()); f && field(*f) == back)
        fieldFocused(*f, Qt::OtherFocusReason);
}

} // namespace hp
