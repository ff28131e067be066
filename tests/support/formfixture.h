#pragma once

// A real MyForm, offscreen, with its port open on a test line whose mount end the test reads.
#include "app/myform.h"
#include "support/testline.h"
#include "support/frames.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class FormFixture
{
public:
    TestLine line;
    std::unique_ptr<hp::MyForm> form;
    QStringList messages;

    // A fresh window, shown and active, with every message recorded instead of shown.
    bool start(bool openPort = true)
    {
        messages.clear();
        form = std::make_unique<hp::MyForm>();
        form->showMessage = [this](const QString &m) { messages << m; };
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        return !openPort || this->openPort();
    }

    // Opens the fixture's line through the setup view, by its own name or another one that
    // leads to it (a stable name). A network line comes up a moment after Initialize.
    bool openPort(const QString &name = QString())
    {
        if (!line.isOpen() && !line.open())
            return false;
        click("button4");
        form->findChild<QComboBox *>(QStringLiteral("portBox"))
            ->setEditText(name.isEmpty() ? line.slavePath() : name);
        click("btnInit");
        return QTest::qWaitFor([this] { return !form->connection().link().isConnecting(); }, 30000)
               && form->connection().link().isOpen();
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }

    // The entry panels on the window now, in a fixed order.
    QStringList visiblePanels() const
    {
        QStringList shown;
        // A panel no screen has asked for yet is not built.
        for (const char *p : {"pnlR3", "panel23", "panel24", "panel44", "panel45"})
            if (const QWidget *w = child<QWidget>(p); w && w->isVisible())
                shown << QLatin1String(p);
        return shown;
    }

    void click(const char *name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }

    // A screen frame through the line, as from the mount; waits until it has been decoded.
    bool screen(const QByteArray &frame)
    {
        const auto before = form->connection().framesReceived();
        if (!line.writeMaster(frame))
            return false;
        // Received, and on the display (which may be a moment behind a screen repeating itself).
        return QTest::qWaitFor([&] {
            return form->connection().framesReceived() > before && !form->displayHeld();
        }, 30000);
    }

    // What Handpad wrote since the last call.
    QByteArray written(int atLeast = 1, int timeoutMs = 30000)
    {
        return line.readMasterAtLeast(atLeast, timeoutMs);
    }
    QByteArray nothingWritten() { return line.readMaster(30); }
};
