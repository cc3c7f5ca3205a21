/*
 * Fills a save dialog from the struct's fields, runs it modally and turns its outcome into one
 * path or an empty string.
 */
#include "platform/forms/save_dialog.h"

#include <QFileDialog>

namespace qorb {

QString SaveDialog::ask(QWidget* parent) const {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setObjectName("CommonDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace qorb
