/*
 * Builds a borderless window of fixed size that paints its picture and texts above a strip of
 * controls. setContent() creates the strip, whose top edge then bounds both the painted banner and
 * the area that drags the window. showModally() blocks in a local event loop, which hideEvent()
 * ends through m_endModality.
 */
#include "platform/forms/splash_form.h"

#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

namespace qorb {

SplashForm::SplashForm(const QString& name, const QString& product, const QString& tagline)
    : Form(name), m_product(product), m_tagline(tagline) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(product);
    setFixedSize(twips(11940), twips(6360));
    const auto centre = [this] { QWidget::move(screen()->availableGeometry().center() - rect().center()); };
    centre();
    connect(screen(), &QScreen::geometryChanged, this, centre);
}

void SplashForm::setContent(const Item& content) {
    m_strip = &panel({}, content);
    m_strip->layout()->setContentsMargins(28, 16, 28, 18);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addStretch();
    layout->addWidget(m_strip);
}

void SplashForm::showModally() {
    QEventLoop loop;
    // The reaction refers to the local loop, so it is cleared as soon as exec() returns; a later
    // hide then finds it empty.
    m_endModality = [&loop] { loop.quit(); };
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_endModality = {};
}

void SplashForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect banner(0, 0, width(), m_strip ? m_strip->y() : height());
    painter.setClipRect(banner);
    // The picture is drawn as large as the window and moved up by half the strip's height, so the
    // clip cuts equal parts off its top and bottom. A strip of 60 puts it at -30.
    QSvgRenderer(QString(":/pictures/splash.svg"))
        .render(&painter, QRect(0, (banner.height() - height()) / 2, width(), height()));
    painter.setClipping(false);

    const int middle = banner.height() / 2;
    picture("qorb-light").paint(&painter, 44, middle - 84, 56, 56);
    QFont font = this->font();
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(44, middle + 18, m_product);
    font.setPixelSize(15);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(colours::tint);
    painter.drawText(QRect(46, middle + 32, 390, 80), Qt::TextWordWrap, m_tagline);

    painter.setPen(colours::deep);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && (!m_strip || event->position().y() < m_strip->y()))
        windowHandle()->startSystemMove();
}

void SplashForm::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as when the window is minimized, and must
    // not end the modal loop.
    if (!event->spontaneous() && m_endModality)
        m_endModality();
}

} // namespace qorb
