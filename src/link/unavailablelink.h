#pragma once

#include "link/link.h"

namespace hp {

// A link this program cannot make (the network parts could not be loaded): every open fails at
// once with the reason, so the user reads why in the usual place.
class UnavailableLink : public Link
{
    Q_OBJECT

public:
    explicit UnavailableLink(const QString &reason, QObject *parent = nullptr);

    bool open(const QString &name, QString *error) override;
    bool close(QString *error) override;
    bool isOpen() const override { return false; }
    QString portName() const override { return {}; }
    bool write(const QByteArray &bytes, QString *error) override;

private:
    QString m_reason;
};

} // namespace hp
