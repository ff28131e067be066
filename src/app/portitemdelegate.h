#pragma once

#include <QStyledItemDelegate>

namespace hp {

// The port list's drop-down: each port's name with what the system knows of its adapter beside
// it. The item itself holds only the name, so choosing it puts just the name in the box.
class PortItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int DetailsRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace hp
