#pragma once

#include "link/link.h"
#include "link/linkfactory.h"

#include <memory>

namespace hp {

// The link the window holds: each open() goes to the implementation that suits the name (a
// serial port or a network bridge), and its signals come out of this one object, so the window
// and whatever watches the link never need to know which is in use.
class AnyLink : public Link
{
    Q_OBJECT

public:
    explicit AnyLink(QObject *parent = nullptr);
    ~AnyLink() override;

    bool open(const QString &name, QString *error) override;
    bool close(QString *error) override;
    bool isOpen() const override { return m_current && m_current->isOpen(); }
    bool isConnecting() const override { return m_current && m_current->isConnecting(); }
    QString portName() const override { return m_current ? m_current->portName() : QString(); }
    bool write(const QByteArray &bytes, QString *error) override;

    // The implementation behind the last open(), or nullptr before the first.
    Link *current() const { return m_current.get(); }
    LinkKind kind() const { return m_kind; }

private:
    std::unique_ptr<Link> m_current;
    LinkKind m_kind = LinkKind::Serial;
};

} // namespace hp
