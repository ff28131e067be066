#pragma once

#include "options/commandline.h"
#include "app/webwiring.h"
#include "support/formfixture.h"
#include "support/wait.h"
#include "web/webhandpad.h"

inline const QString Code = QStringLiteral("482913");

// The window, its port on a test line, and the web handpad joined to it as main() joins them.
struct WebFixture : FormFixture {
    std::unique_ptr<hp::WebHandpad> web;

    bool start(bool openPort = true,
               const QHostAddress &listen = QHostAddress(QHostAddress::LocalHost))
    {
        if (!FormFixture::start(openPort))
            return false;
        web = std::make_unique<hp::WebHandpad>(Code);
        attachWebHandpad(*form, *web, hp::Options{});
        // The tests read the web handpad's row: built now, as the setup view would.
        form->setupOptions();
        QString error;
        return web->start({listen, 0}, &error);
    }
    quint16 port() const { return web->address().port; }

    // What Handpad wrote, the event loop running meanwhile so that the pages' keys come in.
    QByteArray keysWritten(int atLeast)
    {
        QByteArray got;
        waitUntil([&] { got += line.readMaster(0); return got.size() >= atLeast; });
        return got;
    }
    // What Handpad wrote before marker, waiting for the marker: a key or mark written after
    // something that must write nothing comes after whatever it wrote, at any pace.
    QByteArray writtenBefore(const QByteArray &marker)
    {
        QByteArray got;
        if (!waitUntil([&] { got += line.readMaster(0); return got.contains(marker); }))
            return "no mark after: " + got.toHex(' ');
        return got.left(got.indexOf(marker));
    }
    // A mark written on the line through the window's connection now, after all that the
    // messages handled so far wrote.
    QByteArray mark()
    {
        static const QByteArray Mark = "<mark>";
        QString error;
        return form->connection().write(Mark, &error) ? Mark : QByteArray("(the mark not written: " + error.toUtf8() + ")");
    }
    // Nothing written by what was handled so far (wait for its answer first).
    QByteArray nothingWrittenMeanwhile() { return writtenBefore(mark()); }
};

