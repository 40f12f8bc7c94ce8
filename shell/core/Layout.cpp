/*
 * Helper builders that fill a ControlSpec with a kind, name, caption and rectangle, each kind
 * adding only what sets it apart: buttons take ButtonText as their fore colour, images and shapes
 * have no caption, and timers take only an interval.
 */
#include "Layout.h"

namespace bremora {

namespace {

// Every builder below starts from this; fields not set here keep ControlSpec's own defaults, so
// callers add kind-specific fields after it returns.
ControlSpec row(ControlKind kind, std::string name, std::string caption, double left, double top,
                double width, double height) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.caption = std::move(caption);
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    return spec;
}

} // namespace

ControlSpec button(std::string name, std::string caption, double left, double top, double width,
                   double height) {
    ControlSpec spec =
        row(ControlKind::CommandButton, std::move(name), std::move(caption), left, top, width, height);
    spec.foreColor = ButtonText;
    return spec;
}

ControlSpec label(std::string name, std::string caption, double left, double top, double width,
                  double height) {
    return row(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
}

ControlSpec image(std::string name, double left, double top, double width, double height) {
    return row(ControlKind::Image, std::move(name), {}, left, top, width, height);
}

ControlSpec frame(std::string name, std::string caption, double left, double top, double width,
                  double height) {
    return row(ControlKind::Frame, std::move(name), std::move(caption), left, top, width, height);
}

ControlSpec shape(std::string name, double left, double top, double width, double height) {
    return row(ControlKind::Shape, std::move(name), {}, left, top, width, height);
}

ControlSpec timer(std::string name, int interval) {
    // A timer gets a zero rectangle and starts disabled; the interval is stored as given.
    ControlSpec spec = row(ControlKind::Timer, std::move(name), {}, 0, 0, 0, 0);
    spec.enabled = false;
    spec.interval = interval;
    return spec;
}

} // namespace bremora
