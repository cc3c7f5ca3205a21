#pragma once

#include <QColor>
#include <QIcon>

namespace qorb {

namespace colours {
inline constexpr QColor focus(1, 124, 106);
inline constexpr QColor deep(0, 72, 62);
inline constexpr QColor tint(226, 242, 239);
inline constexpr QColor desk(232, 238, 237);
inline constexpr QColor locked(241, 245, 244);
inline constexpr QColor line(184, 199, 196);
inline constexpr QColor caption(52, 70, 67);
} // namespace colours

/// Sizes of windows and grid columns are given in twips.
constexpr int twips(int length) {
    return length / 15;
}

/// Gives the running application its style, colours, font and icon.
void applyTheme();

/// One of resources/pictures, by its name without ".svg".
QIcon picture(const QString& name);

/// Gives the widget a plain background, and text of another colour when one is given.
void paintBackground(QWidget& widget, QColor background, QColor text = {});

} // namespace qorb
