#include "app/myform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Handpad"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    hp::MyForm window;
    window.show();
    const int result = QApplication::exec();
    return result;
}
