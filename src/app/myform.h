// src/app: the program's start (main, command line, settings) and the window, a face of the handpad.
#pragma once

#include "core/handpad.h"
#include "link/portlist.h"
#include "look/scaler.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace hp {

class EntryPanels;
class DisplayPacer;
class DisplayWriter;
class StatusColumn;
class WindowKeys;
class LookOptions;
class LinkOptionsRow;
class Settings;
class Theme;
struct Options;

// The window, one face of the handpad: builds the widgets, passes every widget event on to the
// handpad and shows what the handpad reports. What is the window's own stays here: the widgets,
// their layout and artwork, the three views, dragging, exit, night vision and scale.
class MyForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 763;
    static constexpr int Height = 593;

    // Without settings nothing is remembered (tests). The window makes its own handpad.
    explicit MyForm(Settings *settings = nullptr, QWidget *parent = nullptr);
    ~MyForm() override;

    // Shows a modal box with the text and an OK button. Tests swap it for a recorder.
    std::function<void(const QString &)> showMessage;
    // The real box that showMessage shows unless a test swapped it.
    void showMessageBox(const QString &text);
    // Asks for the user-object file; empty when cancelled. Tests swap it.
    std::function<QString()> chooseUserObjectFile;
    // The serial ports present now. Tests swap it.
    std::function<QList<PortEntry>()> listPorts = [] { return portlist::ports(); };

    // Opens the named port as "Initialize" would (the command line's --port).
    void openAtStart(const QString &name);
    // The handpad this window shows, and its line.
    Handpad &handpad() { return *m_core; }
    Connection &connection() { return m_core->connection(); }
    // How long the view caption tells of a connection that came back by itself.
    static constexpr int ReturnNoteMs = 4000;

    Settings *settings() const { return m_settings; }
    int btnMode() const { return m_core->btnMode(); }
    bool about() const { return m_about; }
    // A screen has come that the display has not shown yet (it is at most 33 ms behind).
    bool displayHeld() const;
    int user_object() const { return m_core->user_object(); }
    const std::array<int, SlotCount> &num() const { return m_core->num(); }
    QLineEdit *field(Field f) const;
    QFrame *entryPanel(EntryPanel p) const;

    // Setup view.
    void btnRefresh_Click();
    void btnInit_Click();
    // Views and exit.
    void button5_Click();
    void button4_Click();
    void button3_Click();
    void lblExitApp_Click();
    // The seven keys.
    void btnUp_Click() { m_core->press(HandKey::Up); }
    void btnDown_Click() { m_core->press(HandKey::Down); }
    void btnLeft_Click() { m_core->press(HandKey::Left); }
    void btnRight_Click() { m_core->press(HandKey::Right); }
    void btnSelect1_Click() { m_core->press(HandKey::Select1); }
    void btnSelect2_Click() { m_core->press(HandKey::Select2); }
    void btnSelect3_Click() { m_core->press(HandKey::Select3); }
    // User objects.
    void file_open();
    void import_data();

    void highlight(int i, int b, bool c);

    // The setup view's own options below the port row (reconnect, look, web handpad): each
    // addition puts its row here; the rows show with the setup view only. They are built when
    // the setup view first opens, or when asked for here.
    QWidget *setupOptions();
    void addSetupRow(QWidget *row);
    // A row built after the others, when they are; at once if they are already. A null row is
    // left out.
    void addSetupRowLater(std::function<QWidget *()> build);
    // A face made after the window (the web handpad): gone before the window's handpad, so its
    // pages leave free what they held there.
    void keepFace(std::unique_ptr<QObject> face);

    // The look: night vision (also Ctrl+N) and the window's scale, remembered in the settings.
    Theme &theme() const { return *m_theme; }
    bool night() const;
    void setNight(bool on);
    int brightness() const;
    void setBrightness(int percent);
    double scale() const { return m_scaler.factor(); }
    // The user's choice: refused with a message when the window would not fit the screen.
    bool chooseScale(double factor);
    // Scales without asking the screen and without remembering (a first start's fit, tests).
    void applyScale(double factor);
    // --night and --scale; false with the reason when the scale cannot be used here.
    bool applyLookOptions(const Options &options, QString *error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildTopStrip();
    void buildHandpadView();
    void buildSetup();
    void buildSetupControls();
    QList<QWidget *> setupControls() const;
    void setInitCaption(const QString &text);
    void buildAbout();
    QList<QWidget *> aboutTexts() const;
    void buildLook();
    void buildSetupRows();
    void buildLinkOptions();
    void buildLookOptions();
    QSize freeScreenArea() const;

    void applyScreen(const ScreenUpdate &update);


    static EntryPanel panelOfMode(int btnMode);
    // label14 over the panel, in the window's words: the coordinates' as the list mode has it.
    QString entryCaption(EntryPanel panel) const;
    void placeEntryPanel(EntryPanel panel);
    void setKeysVisible(bool visible);
    void setAbout(bool on);
    void removeEntryPanels();
    void focusFirstField(EntryPanel panel);
    void showHandpadControls();

    void fieldFocused(Field f, Qt::FocusReason reason);

    void fillPortBox();
    void fillPortBox(const QList<PortEntry> &ports);
    QString askUserObjectFile();
    void wireConnection();
    void onOpened(const QString &asNamed, bool network);
    void onReconnected(const QString &name);
    // label1 in the handpad view: its caption, or that the mount has sent nothing yet.
    QString handpadCaption() const;
    void message(const QString &text);
    void showReport(const QString &text, quint64 id, Handpad::FaceId face);

    bool m_about = false;
    bool m_dragging = false;

    QPoint m_offset;

    Settings *m_settings = nullptr; // not owned
    std::unique_ptr<Handpad> m_core;

    QTimer m_returnNote;
    QString m_captionBeforeNote;
    QString m_initCaption; // btnInit's caption before "Connecting..."
    QString m_initText;    // btnInit's caption now, also before the setup view builds it
    QString m_portText;    // the port box's text until the setup view builds it

    // Controls, by their names.
    QFrame *panel1 = nullptr;
    QFrame *panel2 = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label14 = nullptr;
    QLabel *lblExitApp = nullptr;
    QFrame *pnlTxtBox = nullptr;
    QTextEdit *richTxtRx = nullptr;
    QPushButton *button3 = nullptr, *button4 = nullptr, *button5 = nullptr;
    QPushButton *btnSelect1 = nullptr, *btnSelect2 = nullptr, *btnSelect3 = nullptr;
    QPushButton *btnUp = nullptr, *btnDown = nullptr, *btnLeft = nullptr, *btnRight = nullptr;
    QComboBox *portBox = nullptr;
    QPushButton *btnInit = nullptr, *btnRefresh = nullptr;
    QLabel *lblAbout1 = nullptr, *linkLabel1 = nullptr, *lblAbout2 = nullptr;
    DisplayPacer *m_pacer = nullptr;
    std::unique_ptr<DisplayWriter> m_displayWriter;
    StatusColumn *m_status = nullptr; // the indicators and the slew picture
    EntryPanels *m_entry = nullptr; // the five entry panels and the user-object list
    std::unique_ptr<WindowKeys> m_keys;
    QStringList portNameArray;
    bool m_portsListed = false;
    bool m_setupRowsBuilt = false;
    std::vector<std::function<QWidget *()>> m_laterRows;
    std::vector<std::unique_ptr<QObject>> m_faces;
    // The trace file the connection last named, for the row built later.
    QString m_tracePath;
    QWidget *m_setupOptions = nullptr;
    LinkOptionsRow *m_linkOptions = nullptr;

    std::unique_ptr<Theme> m_theme;
    Scaler m_scaler;
    bool m_scaled = false; // applyScale has run: the look row shows the factor
    LookOptions *m_look = nullptr;
};

} // namespace hp
