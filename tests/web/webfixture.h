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
        waitUntil([&] { got += line.readMaster(0); return got.size() >= atLeast; }, 5000);
        return got;
    }
    QByteArray nothingWrittenMeanwhile()
    {
        QTest::qWait(300);
        return line.readMaster(30);
    }
};

