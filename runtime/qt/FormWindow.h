#pragma once

#include "Peer.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>

namespace rt::qt {

class PictureCache;
class Surface;

// The top-level window of a form, and the peer of the form's own control: the
// frame, the menu bar (when the form has menus) and the client area, a surface
// of a fixed size. The window is never resized by the user; the run time
// decides its size, and whether it closes.
class FormWindow : public QMainWindow, public Peer {
    Q_OBJECT
public:
    FormWindow(Control& self, PictureCache&);

    void apply(Property) override;
    QWidget* widget() const override;
    QWidget* content() const override;

signals:
    void activated();
    // The close box or the window menu: the run time decides.
    void close_requested();
    void state_changed(rt::WindowState);
    // The frame around the client area, menu bar included, is this many
    // twips high as the desktop draws it.
    void frame_measured(float twips);
    // The desktop has placed the window: its outer frame's top-left, in twips.
    void placed(float left, float top);

protected:
    bool event(QEvent*) override;
    bool nativeEvent(QByteArray const& type, void* message, qintptr* result) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void set_frame(Control const& self);
    void show_window();
    void apply_window_state();
    void apply_geometry();
    // The client area at the size the run time gives it.
    void fit_client_area();
    void measure_frame();
    // The frame as the window manager last told it.
    QMargins frame_margins() const;

    Surface* m_surface;
    PictureCache& m_pictures;
    bool m_shown_before { false };
    // Where the desktop centred the window, until the program moves it: the
    // window manager's frame then goes around it where it is.
    std::optional<QPoint> m_desktop_place;
    int m_frame_pixels { -1 };
    // The X property in which a window manager tells how wide its frame is;
    // none off X.
    std::uint32_t m_frame_extents { 0 };
};

}
