#pragma once

namespace pictures {

// The size of a card face in pixels, and its centre: the court figures are mirrored about the centre line and
// turned about the centre, and the pips of the lower half stand on their heads.
inline constexpr int face_width = 67;
inline constexpr int face_height = 92;
inline constexpr double centre_x = face_width / 2.0;
inline constexpr double centre_y = face_height / 2.0;

} // namespace pictures
