#pragma once

#include <QImage>

namespace pictures {

// The periwinkle plaster the dialogs use as background and button face. Tiles without seams.
QImage draw_plaster_texture();

} // namespace pictures
