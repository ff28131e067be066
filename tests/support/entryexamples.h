#pragma once

// The entry panels' worked examples, and typing them into the window as a user does.
#include "support/formfixture.h"
#include "support/frames.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace testframes {

inline const QString Header = QStringLiteral("Please remove following Data Error(s)\r\n");

inline const QByteArray Backyard = raw({250, 66, 51, 66, 97, 99, 107, 121, 97, 114, 100, 32, 32, 32, 32,
                                 32, 32, 246, 0, 0, 71, 3, 42, 0, 0, 42, 21, 30, 15, 251});

inline QByteArray withName(QByteArray location, const QByteArray &fourteen)
{
    return location.replace(3, 14, fourteen);
}

inline const QStringList BackyardFields{"textBox8=Backyard", "textBox15=W", "textBox16=5", "textBox17=0",
                                 "textBox18=W", "textBox19=71", "textBox20=3", "textBox21=42",
                                 "textBox22=N", "textBox23=42", "textBox24=21", "textBox25=30",
                                 "textBox26=15"};
inline const QStringList GoodCoordinates{"textBox28=5", "textBox1=35", "textBox2=17", "textBox3=S",
                                  "textBox4=5", "textBox5=23", "textBox6=28"};

inline QStringList replaced(QStringList fields, const QString &entry)
{
    const QString name = entry.section(QLatin1Char('='), 0, 0);
    for (QString &f : fields)
        if (f.section(QLatin1Char('='), 0, 0) == name)
            f = entry;
    return fields;
}

// A field box by its control name; its panel is built if no screen has asked for it yet.
inline QLineEdit *box(const FormFixture &fx, const QString &name)
{
    const std::optional<hp::Field> f = hp::fieldByControl(name);
    return f ? fx.form->field(*f) : nullptr;
}

inline QString focusName()
{
    const QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// As a keyboard types: capitals come with Shift, so a W, E or Q in them is a letter, not a key.
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        if (c.isUpper())
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.unicode()), QString(c), Qt::ShiftModifier);
        else
            QTest::keyClick(w, c.toLatin1());
    }
}

// "textBox1=35": click into the field (which empties it), then type.
inline bool fill(const FormFixture &fx, const QStringList &entries)
{
    for (const QString &e : entries) {
        QLineEdit *field = box(fx, e.section(QLatin1Char('='), 0, 0));
        if (!field || !field->isVisible())
            return false;
        QTest::mouseClick(field, Qt::LeftButton);
        if (QApplication::focusWidget() != field || !field->text().isEmpty())
            return false;
        typeText(field, e.section(QLatin1Char('='), 1));
    }
    return true;
}

} // namespace testframes
