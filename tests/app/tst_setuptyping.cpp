// What is typed in the setup view's own options stays there: with the port open on the status
// screen, where arrows slew and letters are soft keys, none of it reaches the mount.
#include "support/formfixture.h"

#include "options/commandline.h"
#ifdef HANDPAD_WEB_FACE
#include "app/webwiring.h"
#include "web/webhandpad.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QWheelEvent>

using namespace hp;
using namespace testframes;

namespace {

void wheel(QWidget *target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

void key(QWidget *target, Qt::Key k, const QString &text = {})
{
    QTest::sendKeyEvent(QTest::Click, target, k, text, Qt::NoModifier);
}

// The window on the status screen with every setup row there is, the setup view showing.
struct SetupFixture {
    FormFixture fx;
#ifdef HANDPAD_WEB_FACE
    WebHandpad web;
#endif

    bool start()
    {
        if (!fx.start())
            return false;
#ifdef HANDPAD_WEB_FACE
        attachWebHandpad(*fx.form, web, Options{});
#endif
        if (!fx.screen(status(QStringLiteral("RA 05h35m17s"), QStringLiteral("Dec -05d23m28s"),
                              QStringLiteral("Tracking"), 1, 1, 0, 0, 0)))
            return false;
        fx.click("button4");
        fx.nothingWritten();
        return fx.form->setupOptions()->isVisible();
    }

    // Focusable controls of the options, in the order Tab visits them.
    QList<QWidget *> controls() const
    {
        QList<QWidget *> found;
        for (QWidget *w : fx.form->setupOptions()->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->objectName().startsWith(QLatin1String("qt_")))
                found << w;
        return found;
    }

    bool focus(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
    }
};

} // namespace

class TestSetupTyping : public QObject
{
    Q_OBJECT

private slots:
    // Every control there is, found rather than listed, so that a row added later is held to
    // the same rule: the soft-key letters, the arrows, Home/End, Backspace and the wheel send
    // nothing, and Tab moves on to another control.
    void nothingReachesTheMount()
    {
        SetupFixture s;
        QVERIFY(s.start());
        const QList<QWidget *> controls = s.controls();
#ifdef HANDPAD_WEB_FACE
        constexpr int AtLeast = 8; // the line's, the look's and the web handpad's
#else
        constexpr int AtLeast = 6;
#endif
        QVERIFY2(controls.size() >= AtLeast, qPrintable(QString::number(controls.size())));
        for (QWidget *w : controls) {
            const QByteArray name = w->objectName().toLatin1();
            if (!w->isVisible())
                continue; // a combo box's scaling may have redrawn the view: looked at again
            QVERIFY2(s.focus(w), name.constData());
            for (const char *letter : {"q", "w", "e"})
                key(w, Qt::Key(QChar::fromLatin1(letter[0]).toUpper().unicode()),
                    QString::fromLatin1(letter));
            QVERIFY2(s.fx.nothingWritten().isEmpty(), name + " letters");
            // A check box's arrows move the focus on, as anywhere: each key from the control.
            for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                              Qt::Key_End, Qt::Key_Backspace}) {
                QVERIFY2(s.focus(w), name.constData());
                key(w, k);
            }
            QVERIFY2(s.fx.nothingWritten().isEmpty(), name + " arrows");
            wheel(w, 120);
            wheel(w, -120);
            QVERIFY2(s.fx.nothingWritten().isEmpty(), name + " wheel");
            QVERIFY2(s.focus(w), name.constData());
            key(w, Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != w, name.constData());
            QVERIFY2(s.fx.nothingWritten().isEmpty(), name.constData());
        }
    }

    // Each kind of control does with the keys what it does anywhere.
    void controlsTakeTheirKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("trace file") << "traceFileEdit";
#ifdef HANDPAD_WEB_FACE
        QTest::newRow("web handpad address") << "txtServeAddress";
#endif
        QTest::newRow("reconnect") << "reconnectBox";
        QTest::newRow("night brightness") << "brightness";
        QTest::newRow("window size") << "windowScale";
    }
    void controlsTakeTheirKeys()
    {
        QFETCH(QString, control);
        SetupFixture s;
        QVERIFY(s.start());
        s.fx.form->applyScale(0.75); // the window size box can then step up and still fit
        QWidget *w = s.fx.form->setupOptions()->findChild<QWidget *>(control);
        QVERIFY(w);
        QVERIFY(s.focus(w));
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("/home/qwe"));
            key(edit, Qt::Key_Left);
            key(edit, Qt::Key_Backspace); // the caret moved: the "w" goes
            key(edit, Qt::Key_Home);
            QTest::keyClicks(edit, QStringLiteral("e"));
            QCOMPARE(edit->text(), QStringLiteral("e/home/qe"));
            QCOMPARE(edit->cursorPosition(), 1);
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            const bool before = box->isChecked();
            QTest::keyClick(box, Qt::Key_Space);
            QCOMPARE(box->isChecked(), !before);
            QTest::keyClick(box, Qt::Key_Space);
            QCOMPARE(box->isChecked(), before);
        } else if (auto *slider = qobject_cast<QSlider *>(w)) {
            slider->setValue(60);
            key(slider, Qt::Key_Left);
            QVERIFY(slider->value() < 60);
            key(slider, Qt::Key_End);
            QCOMPARE(slider->value(), slider->maximum());
            wheel(slider, -120);
            QVERIFY(slider->value() < slider->maximum());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            const int before = combo->currentIndex();
            key(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), before + 1);
            QVERIFY(s.fx.form->scale() > 0.75);
        } else {
            QFAIL("a kind of control the table does not know");
        }
        QCOMPARE(s.fx.nothingWritten(), QByteArray());
    }

    // The handpad's own controls keep the whole-window rule right beside the options.
    void portBoxAndViewsKeepTheKeys()
    {
        SetupFixture s;
        QVERIFY(s.start());
        auto *portBox = s.fx.child<QComboBox>("portBox");
        portBox->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(portBox->hasFocus());
        key(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(s.fx.written(4), raw({250, 65, 49, 251}));
        // The wheel over the setup view's bare background still steps.
        QWidget *view = s.fx.form.get();
        const QPointF at(5, s.fx.form->height() - 5);
        QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
        QCOMPARE(s.fx.written(4), raw({250, 65, 113, 251}));
    }
};

QTEST_MAIN(TestSetupTyping)
#include "tst_setuptyping.moc"
