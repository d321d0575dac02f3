/*
 * Keeps one control's stored properties and reports each real change. Every setter goes through
 * assign, which returns early on an equal value, stores it and calls changed; changed hands the
 * property to the form, which passes it to the front end only while the window is loaded. A
 * control of kind Form stands for the window itself, so its Visible and height setters involve the
 * form and run time, and a timer's Enabled goes to the run time instead of the front end.
 */
#include "Control.h"

#include "Form.h"
#include "Utf8.h"

namespace rt {

Control::Control(Form& owner, std::string_view name, ControlDefinition const& definition, int index)
    : m_form(owner)
    , m_name(name)
    , m_index(index)
    , m_kind(definition.kind)
    , m_container(definition.parent)
    , m_properties(definition.properties)
    , m_stacking_rank(m_kind == Kind::Form ? 0 : owner.register_control({}, *this))
{
}

void Control::changed(Property property) { m_form.control_changed({}, *this, property); }

void Control::set_left(float value) { assign(&Properties::left, value, Property::Geometry); }

void Control::set_top(float value) { assign(&Properties::top, value, Property::Geometry); }

void Control::set_width(float value) { assign(&Properties::width, value, Property::Geometry); }

void Control::set_height(float value)
{
    // Marking the outer height as set makes a later frame measurement keep this height and resize
    // the client area instead.
    if (m_kind == Kind::Form)
        m_form.outer_height_set({});
    assign(&Properties::height, value, Property::Geometry);
}

void Control::move(float left, float top, float width, float height)
{
    auto& p = m_properties;
    // The mark comes before the equality test, so even an unchanged move pins the outer height.
    if (m_kind == Kind::Form)
        m_form.outer_height_set({});
    // All four values change together and report a single Geometry change.
    if (p.left == left && p.top == top && p.width == width && p.height == height)
        return;
    p.left = left, p.top = top, p.width = width, p.height = height;
    changed(Property::Geometry);
}

void Control::set_caption(std::string value) { assign(&Properties::caption, std::move(value), Property::Caption); }

void Control::set_enabled(bool value)
{
    if (m_kind != Kind::Timer) {
        assign(&Properties::enabled, value, Property::Enabled);
        return;
    }
    // A timer is shown by nothing: its schedule follows it instead.
    if (m_properties.enabled == value)
        return;
    m_properties.enabled = value;
    // Only a loaded window's timers are reported to the run time.
    if (m_form.loaded())
        m_form.runtime().timer_enabled_changed(*this);
}

void Control::set_visible(bool value)
{
    if (m_kind == Kind::Form) {
        // The window's Visible is not stored here but goes through the run time's show or hide.
        value ? m_form.show() : m_form.hide();
        return;
    }
    assign(&Properties::visible, value, Property::Visible);
}

void Control::set_picture(PictureRef value) { assign(&Properties::picture, std::move(value), Property::Picture); }

void Control::set_down_picture(PictureRef value)
{
    assign(&Properties::down_picture, std::move(value), Property::DownPicture);
}

void Control::set_tool_tip_text(std::string value)
{
    assign(&Properties::tool_tip_text, std::move(value), Property::ToolTipText);
}

void Control::set_fore_color(Color value) { assign(&Properties::fore_color, value, Property::ForeColor); }

void Control::set_font_name(std::string value) { assign_font(&Font::name, std::move(value)); }

void Control::set_font_size(float value) { assign_font(&Font::size, value); }

void Control::set_font_underline(bool value) { assign_font(&Font::underline, value); }

char32_t Control::access_key() const
{
    std::size_t pos = 0;
    while (pos < m_properties.caption.size()) {
        // Decoding advances pos past each character, so a "&&" pair is consumed whole and is not a
        // key, and a "&" at the very end is skipped. For "A&&B&c" the pair is passed over and 'c'
        // goes through fold_case.
        char32_t const c = decode_utf8(m_properties.caption, pos);
        if (c != U'&' || pos >= m_properties.caption.size())
            continue;
        char32_t const next = decode_utf8(m_properties.caption, pos);
        if (next != U'&')
            return fold_case(next);
    }
    return 0;
}

std::string Control::shown_caption() const
{
    std::string out;
    // Working byte by byte is enough, since '&' never occurs inside a multibyte UTF-8 sequence:
    // "Fish && &Chips" shows as "Fish & Chips".
    for (std::size_t i = 0; i < m_properties.caption.size(); ++i) {
        if (m_properties.caption[i] == '&') {
            if (i + 1 < m_properties.caption.size() && m_properties.caption[i + 1] == '&')
                out += m_properties.caption[++i];
            continue;
        }
        out += m_properties.caption[i];
    }
    return out;
}

bool Control::effectively_visible() const
{
    // The chain ends at a control with no container; each link must be visible, and then the
    // window itself.
    for (Control const* c = this; c; c = c->m_container) {
        if (!c->m_properties.visible)
            return false;
    }
    return m_form.visible();
}

bool Control::effectively_enabled() const
{
    for (Control const* c = this; c; c = c->m_container) {
        if (!c->m_properties.enabled)
            return false;
    }
    return m_form.self().enabled();
}

bool Control::can_take_focus() const { return is_windowed(m_kind) && effectively_visible() && effectively_enabled(); }

void Control::z_order(int position)
{
    // Front ranks count up from the registered ones and back ranks down from 0, so with ranks 1, 2
    // and 3 a control sent to the back gets -1 and lies behind all of them.
    m_stacking_rank = position == 0 ? m_form.next_front_rank({}) : m_form.next_back_rank({});
    if (m_form.loaded())
        m_form.runtime().stacking_changed(*this);
}

void Control::refresh()
{
    if (m_form.loaded())
        m_form.runtime().front_end().refresh(*this);
}

void Control::set_focus() { m_form.runtime().set_focus(*this); }

void Control::set_window_shown(Badge<Runtime>, bool visible)
{
    assign(&Properties::visible, visible, Property::Visible);
}

void Control::set_window_state(Badge<Form>, WindowState state)
{
    assign(&Properties::window_state, state, Property::WindowState);
}

void Control::set_outer_size(Badge<Form>, float width, float height)
{
    if (m_properties.width == width && m_properties.height == height)
        return;
    m_properties.width = width;
    m_properties.height = height;
    changed(Property::Geometry);
}

void Control::frame_changed(Badge<Form>, std::optional<float> outer_height)
{
    // Geometry is reported even without a new height, since the client area read from it depends
    // on the frame that changed.
    if (outer_height)
        m_properties.height = *outer_height;
    changed(Property::Geometry);
}

}
