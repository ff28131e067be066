/*
 * Checks the platform's Documents path on disk before using it, because the platform can name a
 * folder that does not exist.
 */
#include "userobjects/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hp {

QString userObjectStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace hp
