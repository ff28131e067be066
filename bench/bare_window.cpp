// The floor of start-up for this toolkit: a Qt Widgets window with one label, on the same
// platform and in the same font as Handpad's window, and nothing else. bench_startup measures it
// in the same run as Handpad.
#include "look/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Handpad"));
    QFont font{QString::fromLatin1(hp::Fonts::SansFamily)};
    font.setPointSizeF(9);
    label.setFont(font);
    label.resize(763, 593); // Handpad's window
    label.show();
    return QApplication::exec();
}
