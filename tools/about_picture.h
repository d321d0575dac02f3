#pragma once

#include <QImage>
#include <QList>

namespace pictures {

// The about box picture; it shows a fan of the given card faces.
QImage draw_about_picture(const QList<QImage>& fan);

} // namespace pictures
