/*
 * Appends an item's DetailsRole text, after three spaces, to the drawn text only; items without
 * details stay plain.
 */
#include "app/portitemdelegate.h"

namespace hp {

void PortItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString details = index.data(DetailsRole).toString();
    if (!details.isEmpty())
        option->text += QStringLiteral("   ") + details;
}

} // namespace hp
