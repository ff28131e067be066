#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hp {

class Settings;
class PageService;
class QrCodeView;

// The setup view's row for the web handpad: a switch, the address to listen on, and what to
// open on the phone with the access code, how many wrong codes were tried, and a button for a new
// code (which sends every page admitted with the old one back to the prompt). What the user sets
// here is remembered. While serving: the page's addresses to choose from, a QR code of the chosen
// one with the code (a phone's camera opens it admitted), the pages connected, and a button that
// sends them all away.
class WebHandpadRow : public QWidget
{
    Q_OBJECT

public:
    WebHandpadRow(PageService *web, Settings *settings, QWidget *parent = nullptr);

    // Starts serving on the address given (put in the box) or else the one in the box; false,
    // with the reason shown in the row and in problem(), on failure.
    bool start(const QString &address = {});
    QString problem() const { return m_error; }

private:
    void switched(bool on);
    void addressEdited();
    void refresh();
    void refreshUrls();
    void refreshQr();
    void refreshPages();

    PageService *m_web;          // not owned
    Settings *m_settings;       // not owned; may be null
    QCheckBox *m_switch = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_wrong = nullptr;
    QPushButton *m_newCode = nullptr;
    QWidget *m_serving = nullptr; // shown only while serving
    QComboBox *m_urls = nullptr;
    QrCodeView *m_qr = nullptr;
    QLabel *m_pagesTitle = nullptr;
    QListWidget *m_pages = nullptr;
    QPushButton *m_sendAway = nullptr;
    QString m_error;
};

} // namespace hp
