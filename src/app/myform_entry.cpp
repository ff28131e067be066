// The window's side of the entry panels: which field takes the focus, the focus rule's
// exceptions, and the user-object file dialog.
#include "app/myform.h"

#include "app/entrypanels.h"
#include "screen/decoders.h"
#include "userobjects/startfolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

namespace hp {

void MyForm::focusFirstField(EntryPanel p)
{
    const auto firstField = Handpad::firstField(p);
    if (!firstField)
        return;
    const Field first = *firstField;
    QLineEdit *box = field(first);
    // A hidden field (RA hours in list mode) takes no focus and keeps its text.
    if (!box->isVisibleTo(this))
        return;
    box->setFocus(Qt::OtherFocusReason);
    // Without an active window Qt defers the focus; the field still empties as it is focused.
    if (QApplication::focusWidget() != box)
        fieldFocused(first, Qt::OtherFocusReason);
}

QString MyForm::entryCaption(EntryPanel panel) const
{
    if (panel == EntryPanel::Coordinates && m_core->user_object() == 1)
        return tr("Import Coordinates");
    return QCoreApplication::translate("hp::EntryTitle", entryTitleOf(panel).toUtf8().constData());
}

void MyForm::fieldFocused(Field f, Qt::FocusReason reason)
{
    // The window became active again (back from another program) or the field's own context
    // menu closed: keep what the user typed. (Back from one of our own boxes, showReport() has
    // emptied the field already.)
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    m_core->fieldFocused(f);
}

// ---- user objects --------------------------------------------------------------------------

QString MyForm::askUserObjectFile()
{
    QFileDialog dialog(this, tr("Open file"), userObjectStartFolder(), tr("CSV (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The system's own dialog cannot be turned red; Qt's own can.
    dialog.setOption(QFileDialog::DontUseNativeDialog, night());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void MyForm::file_open()
{
    const QString path = chooseUserObjectFile();
    if (!path.isEmpty())
        m_core->importUserObjects(path);
}

void MyForm::import_data()
{
    const QList<QListWidgetItem *> selected = m_entry->list()->selectedItems();
    m_core->takeUserObject(selected.isEmpty() ? QString() : selected.constFirst()->text());
}

} // namespace hp
