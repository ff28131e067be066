#include "app/webhandpadrow.h"

#include "look/fonts.h"
#include "app/settings.h"
#include "core/pageservice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hp {

namespace {

// As the other setup rows.
const QString RowStyle = QStringLiteral(
    "QCheckBox{color:white;} QLabel{color:white;background:transparent;}"
    "QLineEdit{color:white;background:rgb(25,25,25);}"
    "QPushButton{color:white;background:rgb(45,45,45);padding:2px 8px;}");

} // namespace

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
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(line);
    rows->addWidget(m_status);

    QString address = m_settings ? m_settings->serveAddress() : QString();
    if (m_web->isServing())
        address = m_web->addressText();
    m_address->setText(address.isEmpty() ? QString::number(PageService::DefaultPort) : address);
    m_switch->setChecked(m_web->isServing());

    connect(m_switch, &QCheckBox::toggled, this, &WebHandpadRow::switched);
    connect(m_address, &QLineEdit::editingFinished, this, &WebHandpadRow::addressEdited);
    connect(m_web, &PageService::servingChanged, this, &WebHandpadRow::refresh);
    connect(m_web, &PageService::wrongCode, this, &WebHandpadRow::refresh);
    connect(m_web, &PageService::codeChanged, this, &WebHandpadRow::refresh);
    connect(m_newCode, &QPushButton::clicked, m_web, &PageService::renewCode);
    refresh();
}

bool WebHandpadRow::start(const QString &address)
{
    if (!address.isEmpty())
        m_address->setText(address);
    m_error.clear();
    QString error;
    if (!m_web->startAt(m_address->text(), &error))
        m_error = error;
    const QSignalBlocker quiet(m_switch);
    m_switch->setChecked(m_web->isServing());
    refresh();
    return m_web->isServing();
}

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
    if (m_switch->isChecked() && !m_web->servesAt(m_address->text()))
        start();
}

void WebHandpadRow::refresh()
{
    const int wrong = m_web->wrongCodes();
    m_wrong->setText(wrong == 0 ? tr("No wrong codes tried.")
                                : tr("Wrong codes tried: %1.").arg(wrong));
    m_newCode->setEnabled(m_web->isServing());
    if (!m_error.isEmpty()) {
        m_status->setText(m_error);
        return;
    }
    if (!m_web->isServing()) {
        m_status->setText(tr("Off. A phone on your network can be the handpad: give 0.0.0.0:PORT "
                             "as the address to reach beyond this computer."));
        return;
    }
    m_status->setText(tr("Open %1 in a browser. Access code: %2")
                          .arg(m_web->pageUrls().join(QStringLiteral("  or  ")), m_web->code()));
}

} // namespace hp
