/*
 * Builds a control from its layout spec, seeding each property from the spec and adding the
 * control to its container's child list, and forwards refresh requests and property changes to the
 * owning form. A control counts as seen only when it and each container above it are visible.
 */
#include "Control.h"

#include "Form.h"

namespace bremora {

// The spec's own back colour wins; without one, a Shape gets 0x00FFFFFF and any other kind gets
// ButtonFace.
Colour defaultBackColor(const ControlSpec& spec) {
    if (spec.backColor)
        return *spec.backColor;
    // Shapes default to a white fill; everything else to the button face.
    return spec.kind == ControlKind::Shape ? 0x00FFFFFFu : ButtonFace;
}

Control::Control(Form& form, const ControlSpec& spec, Control* container, int order)
    : Caption(*this, PropertyId::Caption, spec.caption), Left(*this, PropertyId::Left, spec.left),
      Top(*this, PropertyId::Top, spec.top), Width(*this, PropertyId::Width, spec.width),
      Height(*this, PropertyId::Height, spec.height), Visible(*this, PropertyId::Visible, spec.visible),
      Enabled(*this, PropertyId::Enabled, spec.enabled),
      BackColor(*this, PropertyId::BackColor, defaultBackColor(spec)),
      Picture(*this, PropertyId::Picture, spec.picture.empty() ? PictureRef{} : pictureNamed(spec.picture)),
      form_(form), spec_(spec), container_(container), order_(order) {
    if (container_)
        container_->children_.push_back(this);
}

std::string Control::displayName() const {
    // An array member named Tableau with index 2 reads Tableau(2); a control without an index
    // reads as its bare name.
    if (spec_.index)
        return spec_.name + "(" + std::to_string(*spec_.index) + ")";
    return spec_.name;
}

bool Control::isSeen() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->Visible)
            return false;
    return true;
}

void Control::Refresh() {
    form_.refreshControl(*this);
}

void notifyPropertyChanged(Control& control, PropertyId id) {
    control.form().propertyChanged(control, id);
}

} // namespace bremora
