/*
 * Builds the web handpad's row in the setup view and keeps it in step with the page service. What
 * the user does goes to the service, and its signals come back into refresh(), which redraws from
 * the service's present state, so a start or stop made elsewhere shows the same way. The switch
 * and the address box also write to the settings, when there are any. The one piece of state kept
 * here is the reason of the last failed start, which start() sets and refresh() shows ahead of
 * other status text.
 */
#include "app/webhandpadrow.h"

#include "look/fonts.h"
#include "options/settings.h"
#include "app/qrcodeview.h"
#include "app/setupstyle.h"
#include "core/pageservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hp {

namespace {

// As the other setup rows.
const QString RowStyle = QStringLiteral(
    "QCheckBox{color:white;} QLabel{color:white;background:transparent;}"
    "QLineEdit{color:white;background:rgb(25,25,25);}"
    "QListWidget{color:white;background:rgb(25,25,25);}"
    "QPushButton{color:white;background:rgb(45,45,45);padding:2px 8px;}"
    "QPushButton:disabled{color:rgb(120,120,120);}") + setupControlsStyle();

} // namespace

// The service must not be null, since it is read and connected here; the settings may be. The
// widgets are filled before the signals are connected, and the closing refresh() brings them up to
// date.
WebHandpadRow::WebHandpadRow(PageService *web, Settings *settings, QWidget *parent)
    : QWidget(parent), m_web(web), m_settings(settings)
{
    setObjectName(QStringLiteral("webHandpadRow"));
    setStyleSheet(RowStyle);
    setFont(Fonts::sans(9));
    m_switch = new QCheckBox(tr("Web handpad on"), this);
    m_switch->setObjectName(QStringLiteral("chkServe"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("txtServeAddress"));
    m_address->setPlaceholderText(QStringLiteral("8080"));
    m_address->setToolTip(tr("PORT listens on this computer only; 0.0.0.0:PORT on the local "
                             "network too."));
    m_address->setFixedWidth(150);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblServe"));
    m_status->setWordWrap(true);
    // Selectable, so that the address and access code can be copied.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_wrong = new QLabel(this);
    m_wrong->setObjectName(QStringLiteral("lblServeWrong"));
    m_newCode = new QPushButton(tr("New code"), this);
    m_newCode->setObjectName(QStringLiteral("btnNewCode"));
    m_newCode->setToolTip(tr("Replace the access code: every browser has to give the new one."));

    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_switch);
    line->addWidget(new QLabel(tr("at"), this));
    line->addWidget(m_address);
    line->addStretch(1);
    line->addWidget(m_wrong);
    line->addWidget(m_newCode);

    // The QR code beside what is connected: the setup view has more width than height to give.
    m_serving = new QWidget(this);
    m_serving->setObjectName(QStringLiteral("webServing"));
    m_serving->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_qr = new QrCodeView(m_serving);
    m_urls = new QComboBox(m_serving);
    m_urls->setObjectName(QStringLiteral("cmbPageUrl"));
    m_urls->setToolTip(tr("The address the QR code opens: choose one the phone can reach."));
    m_urls->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Keeps a usable width even while the list is empty.
    m_urls->setMinimumContentsLength(24);
    m_pagesTitle = new QLabel(m_serving);
    m_pagesTitle->setObjectName(QStringLiteral("lblPages"));
    m_pages = new QListWidget(m_serving);
    m_pages->setObjectName(QStringLiteral("lstPages"));
    m_pages->setSelectionMode(QAbstractItemView::NoSelection);
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->setAccessibleName(tr("Pages connected"));
    // Four lines or so; the code beside sets the height of this part.
    m_pages->setFixedHeight(76);
    m_sendAway = new QPushButton(tr("Send pages away"), m_serving);
    m_sendAway->setObjectName(QStringLiteral("btnSendPagesAway"));
    m_sendAway->setToolTip(tr("Close every connected page: each has to give the access code "
                              "again (the code stays the same)."));

    auto *scan = new QLabel(tr("Scan with the phone, or open"), m_serving);
    auto *side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(scan);
    side->addWidget(m_urls, 0, Qt::AlignLeft);
    side->addSpacing(6);
    side->addWidget(m_pagesTitle);
    side->addWidget(m_pages, 1);
    side->addWidget(m_sendAway, 0, Qt::AlignLeft);
    auto *serving = new QHBoxLayout(m_serving);
    serving->setContentsMargins(0, 0, 0, 0);
    serving->setSpacing(12);
    serving->addWidget(m_qr, 0, Qt::AlignTop);
    serving->addLayout(side, 1);

    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(line);
    rows->addWidget(m_status);
    rows->addWidget(m_serving);

    QString address = m_settings ? m_settings->serveAddress() : QString();
    // An address already being served wins over the remembered one; with neither, the box shows
    // the default port.
    if (m_web->isServing())
        address = m_web->addressText();
    m_address->setText(address.isEmpty() ? QString::number(PageService::DefaultPort) : address);
    // Set before toggled is connected: otherwise building the row would run switched(), which
    // writes the settings and starts the service.
    m_switch->setChecked(m_web->isServing());

    connect(m_switch, &QCheckBox::toggled, this, &WebHandpadRow::switched);
    connect(m_address, &QLineEdit::editingFinished, this, &WebHandpadRow::addressEdited);
    connect(m_web, &PageService::servingChanged, this, &WebHandpadRow::refresh);
    connect(m_web, &PageService::wrongCode, this, &WebHandpadRow::refresh);
    connect(m_web, &PageService::codeChanged, this, &WebHandpadRow::refresh);
    // Goes straight to the service; the row changes when codeChanged comes back.
    connect(m_newCode, &QPushButton::clicked, m_web, &PageService::renewCode);
    // Another address changes both the QR code and the status text.
    connect(m_urls, &QComboBox::currentIndexChanged, this, &WebHandpadRow::refresh);
    connect(m_web, &PageService::pagesChanged, this, &WebHandpadRow::refreshPages);
    connect(m_sendAway, &QPushButton::clicked, m_web, &PageService::sendPagesAway);
    refresh();
}

// The reason for a failure is kept in m_error, and the result is read from the service after the
// refresh.
bool WebHandpadRow::start(const QString &address)
{
    // Setting the text in code does not emit editingFinished, so an address passed in is not
    // written to the settings here.
    if (!address.isEmpty())
        m_address->setText(address);
    // Cleared before the attempt, so a refresh set off by the service while it starts does not
    // show an old reason.
    m_error.clear();
    QString error;
    if (!m_web->startAt(m_address->text(), &error))
        m_error = error;
    refresh();
    return m_web->isServing();
}

// Runs for the user's clicks only, as refresh() blocks the signal when it sets the switch. After a
// failed start the switch goes back to off, while the remembered setting stays on.
void WebHandpadRow::switched(bool on)
{
    if (m_settings) {
        m_settings->setServe(on);
        m_settings->setServeAddress(m_address->text().trimmed());
    }
    if (on) {
        start();
    } else {
        m_error.clear();
        m_web->stop();
        refresh();
    }
}

void WebHandpadRow::addressEdited()
{
    if (m_settings)
        m_settings->setServeAddress(m_address->text().trimmed());
    // Finishing an edit without a real change must not start again: only an address not yet served
    // does, and only while the switch is on.
    if (m_switch->isChecked() && !m_web->servesAt(m_address->text()))
        start();
}

void WebHandpadRow::refresh()
{
    const int wrong = m_web->wrongCodes();
    m_wrong->setText(wrong == 0 ? tr("No wrong codes tried.")
                                : tr("Wrong codes tried: %1.").arg(wrong));
    m_newCode->setEnabled(m_web->isServing());
    {
        // Started or stopped elsewhere (the command line, main) too.
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(m_web->isServing());
    }
    // The addresses come first: the QR code and the status text below both read the one chosen
    // there.
    refreshUrls();
    refreshQr();
    refreshPages();
    m_serving->setVisible(m_web->isServing());
    // Comes before the check for serving, or the general text for "off" would hide why a start
    // failed.
    if (!m_error.isEmpty()) {
        m_status->setText(m_error);
        return;
    }
    if (!m_web->isServing()) {
        m_status->setText(tr("Off. A phone on your network can be the handpad: give 0.0.0.0:PORT "
                             "as the address to reach beyond this computer."));
        return;
    }
    // One arg() call fills both places, so a percent sign in the address is not taken for a place
    // marker.
    m_status->setText(tr("Open %1 in a browser. Access code: %2")
                          .arg(m_urls->currentText(), m_web->code()));
}

void WebHandpadRow::refreshUrls()
{
    const QStringList urls = m_web->isServing() ? m_web->pageUrls() : QStringList();
    QStringList shown;
    for (int i = 0; i < m_urls->count(); ++i)
        shown << m_urls->itemText(i);
    // Leaving an unchanged list alone keeps an open choice undisturbed and ends the round when the
    // refresh came from the box itself.
    if (shown == urls)
        return;
    // The user's choice stays while the computer still has that address.
    const QString chosen = m_urls->currentText();
    // Clearing and filling would each emit currentIndexChanged and call refresh() again with the
    // list half built.
    const QSignalBlocker quiet(m_urls);
    m_urls->clear();
    m_urls->addItems(urls);
    // With B chosen and the new list B, C, indexOf gives 0 and B stays; if B is gone it gives -1,
    // which qMax turns into 0, the first address. An empty list stays at index -1.
    m_urls->setCurrentIndex(qMax(0, int(urls.indexOf(chosen))));
}

void WebHandpadRow::refreshQr()
{
    // Index -1 means there is no address to encode, so the view gets an empty text.
    const bool serving = m_web->isServing() && m_urls->currentIndex() >= 0;
    m_qr->setText(serving ? m_web->urlWithCode(m_urls->currentText()) : QString());
}

// Also called alone on pagesChanged, so pages coming and going leave the rest of the row
// untouched. The list is rebuilt whole each time and is empty when not serving.
void WebHandpadRow::refreshPages()
{
    const QList<PageService::ConnectedPage> pages =
        m_web->isServing() ? m_web->pages() : QList<PageService::ConnectedPage>();
    m_pages->clear();
    for (const PageService::ConnectedPage &page : pages)
        m_pages->addItem(tr("%1  since %2")
                             .arg(page.address,
                                  page.since.toString(QStringLiteral("HH:mm"))));
    m_pagesTitle->setText(pages.isEmpty() ? tr("No page connected.")
                                          : tr("Pages connected: %1").arg(pages.size()));
    m_sendAway->setEnabled(!pages.isEmpty());
}

} // namespace hp
