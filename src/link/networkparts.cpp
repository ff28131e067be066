/*
 * Registers the network parts and remembers success, so that later calls of load() return at once.
 * A registration handed in through linkedIn() comes first; otherwise the entry is resolved from
 * the first module file that yields one. A failure is not remembered, so the next call searches
 * again.
 */
#include "link/networkparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace hp {

namespace {

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::NetworkParts)
};

NetworkParts::Registration &linked()
{
    static NetworkParts::Registration registration = nullptr;
    return registration;
}

bool &loaded()
{
    static bool done = false;
    return done;
}

} // namespace

// Only stores the pointer: nothing is registered until load() runs, so this has to come before the
// load() that is to use it.
void NetworkParts::linkedIn(Registration registration)
{
    linked() = registration;
}

bool NetworkParts::isLoaded()
{
    return loaded();
}

QStringList NetworkParts::modulePaths()
{
    QStringList paths;
#ifdef HANDPAD_NETWORK_MODULE
    const QString here = QCoreApplication::applicationDirPath();
    paths << QDir(here).filePath(QStringLiteral(HANDPAD_NETWORK_MODULE))
          << QDir::cleanPath(QDir(here).filePath(QStringLiteral(HANDPAD_NETWORK_MODULE_DIR "/" HANDPAD_NETWORK_MODULE)));
#endif
    return paths;
}

bool NetworkParts::load(QString *error)
{
    if (loaded())
        return true;
    if (Registration registration = linked()) {
        registration();
        loaded() = true;
        return true;
    }
    QString problem;
    const QStringList paths = modulePaths();
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for good: the parts' objects live as long as the program.
        QLibrary module(path);
        const auto entry = reinterpret_cast<Registration>(module.resolve(EntryName));
        if (!entry) {
            // A file that exists but yields no entry does not end the search. Its error is told
            // only if no later path succeeds, and a later file's error replaces it.
            problem = module.errorString();
            continue;
        }
        entry();
        loaded() = true;
        return true;
    }
    if (error) {
        if (problem.isEmpty())
            problem = paths.isEmpty() ? Words::tr("this program was built without them")
                                      : Words::tr("%1 is missing").arg(paths.constLast());
        *error = Words::tr("Handpad's network parts could not be loaded: %1.").arg(problem);
    }
    return false;
}

} // namespace hp
