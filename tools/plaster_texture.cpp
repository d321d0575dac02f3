/*
 * Builds a seamless plaster picture in two passes: a height field, then shading. The height at
 * each pixel sums six octaves of periodic value noise and a smoothed trowel-patch term. That
 * height is then turned into brightness from its slopes, with a fine per-pixel grain added.
 * PeriodicNoise wraps its lattice and height_at wraps neighbour pixels, so both the relief and its
 * shading carry across the picture's edges. Every seed is a fixed constant.
 */
#include "plaster_texture.h"

#include "random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

    constexpr int texture_width = 364;
    constexpr int texture_height = 352;

    // Periodic value noise: the lattice wraps around, so the texture has no seam when it is tiled.
    class PeriodicNoise {
    public:
        PeriodicNoise(int cells_across, int cells_down, std::uint64_t seed)
            : m_across(cells_across)
            , m_down(cells_down)
        {
            // Values are stored row by row, cell (i, j) at j * across + i, the same layout value()
            // reads back.
            m_values.reserve(static_cast<std::size_t>(cells_across * cells_down));
            for (int j = 0; j < cells_down; ++j) {
                for (int i = 0; i < cells_across; ++i)
                    m_values.push_back(hash_unit(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(j), seed));
            }
        }

        // u and v run over [0, 1) across the picture.
        double at(double u, double v) const
        {
            // Worked example with 5 cells across: u = 0.5 gives x = 2.5, i = 2 and fx =
            // smooth(0.5) = 0.5, an even mix of cells 2 and 3. Near u = 1, i = 4 and i + 1 = 5
            // wraps to cell 0, which is where the seam disappears.
            const double x = u * m_across;
            const double y = v * m_down;
            const int i = static_cast<int>(std::floor(x));
            const int j = static_cast<int>(std::floor(y));
            const double fx = smooth(x - i);
            const double fy = smooth(y - j);
            const double top = lerp(value(i, j), value(i + 1, j), fx);
            const double bottom = lerp(value(i, j + 1), value(i + 1, j + 1), fx);
            return lerp(top, bottom, fy);
        }

    private:
        // Smoothstep has zero slope at t = 0 and t = 1, so the borders between cells leave no
        // crease in the relief or in the shading taken from it.
        static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
        static double lerp(double a, double b, double t) { return a + (b - a) * t; }

        double value(int i, int j) const
        {
            // The double modulo keeps negative indices in range: with i = -1 and 5 cells, -1 % 5
            // is -1, plus 5 is 4, and 4 % 5 is 4.
            const int wrapped_i = ((i % m_across) + m_across) % m_across;
            const int wrapped_j = ((j % m_down) + m_down) % m_down;
            return m_values[static_cast<std::size_t>(wrapped_j * m_across + wrapped_i)];
        }

        int m_across;
        int m_down;
        std::vector<double> m_values;
    };

    // The height of the plaster at every pixel, row after row.
    std::vector<double> plaster_relief()
    {
        struct Octave {
            PeriodicNoise noise;
            double weight;
        };
        // The cell counts roughly double from octave to octave while the weights fall, so the
        // coarse bumps dominate and the fine ones add texture. The weights sum to 2.1.
        const std::vector<Octave> octaves = {
            { { 5, 5, 77 }, 0.9 },
            { { 11, 11, 78 }, 0.5 },
            { { 23, 22, 79 }, 0.32 },
            { { 45, 44, 80 }, 0.2 },
            { { 91, 88, 81 }, 0.12 },
            { { 182, 176, 82 }, 0.06 },
        };
        // Trowel patches: flat raised areas with soft edges, the part of the relief that makes it read as plaster.
        const PeriodicNoise patches(13, 12, 991);
        const PeriodicNoise patch_detail(37, 36, 992);

        std::vector<double> relief(static_cast<std::size_t>(texture_width * texture_height));
        for (int y = 0; y < texture_height; ++y) {
            for (int x = 0; x < texture_width; ++x) {
                const double u = static_cast<double>(x) / texture_width;
                const double v = static_cast<double>(y) / texture_height;
                double h = 0.0;
                for (const Octave& octave : octaves)
                    h += octave.weight * octave.noise.at(u, v);
                const double patch = patches.at(u, v) * 0.75 + patch_detail.at(u, v) * 0.25;
                // Patch values below 0.45 raise nothing and values above 0.59 raise the full 0.6.
                // The band between them is smoothstepped into a soft edge.
                const double t = std::clamp((patch - 0.45) / 0.14, 0.0, 1.0);
                h += 0.6 * t * t * (3.0 - 2.0 * t);
                relief[static_cast<std::size_t>(y * texture_width + x)] = h;
            }
        }
        return relief;
    }

    // The relief wraps round the edges, as the tiled texture does.
    double height_at(const std::vector<double>& relief, int x, int y)
    {
        // A single added width is enough because callers only step one pixel away: x = -1 becomes
        // 363 and x = 364 becomes 0.
        const int wrapped_x = (x + texture_width) % texture_width;
        const int wrapped_y = (y + texture_height) % texture_height;
        return relief[static_cast<std::size_t>(wrapped_y * texture_width + wrapped_x)];
    }

} // namespace

QImage draw_plaster_texture()
{
    const std::vector<double> relief = plaster_relief();

    const QColor base(100, 110, 204);
    QImage image(texture_width, texture_height, QImage::Format_RGB32);
    for (int y = 0; y < texture_height; ++y) {
        for (int x = 0; x < texture_width; ++x) {
            // Light from the upper left: slopes facing it are brighter.
            const double slope_x = height_at(relief, x + 1, y) - height_at(relief, x - 1, y);
            const double slope_y = height_at(relief, x, y + 1) - height_at(relief, x, y - 1);
            // Central differences over two pixels. The shade is clamped to ±0.13, so the relief
            // moves brightness by at most 13 percent.
            const double shade = std::clamp(-(slope_x + slope_y) * 2.0, -0.13, 0.13);
            const double grain = hash_unit(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y), 5) - 0.5;
            const double factor = 1.0 + shade + grain * 0.05;
            // Example: with factor 1.13, blue 204 becomes 230.52 and rounds to 231, and red 100
            // becomes 113. The clamp keeps each channel within 0..255.
            auto channel
                = [factor](int value) { return std::clamp(static_cast<int>(std::lround(value * factor)), 0, 255); };
            image.setPixel(x, y, qRgb(channel(base.red()), channel(base.green()), channel(base.blue())));
        }
    }
    return image;
}

} // namespace pictures
