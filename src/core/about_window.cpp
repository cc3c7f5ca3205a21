/*
 * Builds the about window on the splash form, as a frameless dialog of its owner with the maker,
 * the version and a button that closes it.
 */
#include "core/about_window.h"

#include <QCoreApplication>

namespace qorb {

frmAboutKorvelsSoft::frmAboutKorvelsSoft(QWidget& owner)
    : SplashForm("frmAboutKorvelsSoft", productName,
                 "Accounts, invoices, orders, stock and payroll for the printing business.") {
    // Taken before setParent(), which can move the window, and put back afterwards.
    const QRect place = geometry();
    setParent(&owner, Qt::Dialog | Qt::FramelessWindowHint);
    setGeometry(place);

    setContent(row({
        column({
            *new Label("lblMaker", "KORVELS SOFT"),
            *new QLabel("Korvel Business Management Software " + QCoreApplication::applicationVersion()),
        }),
        spring(),
        cmdOk,
    }));
    cmdOk.onClick([this] { close(); });
}

} // namespace qorb
