#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hp {

class Settings;
class PageService;

// The setup view's row for the web handpad: a switch, the address to listen on, and what to
// open on the phone with the access code, how many wrong codes were tried, and a button for a new
// code (which sends every page admitted with the old one back to the prompt). What the user sets
// here is remembered.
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

    PageService *m_web;          // not owned
    Settings *m_settings;       // not owned; may be null
    QCheckBox *m_switch = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_wrong = nullptr;
    QPushButton *m_newCode = nullptr;
    QString m_error;
};

} // namespace hp
