#include "Form1.h"

namespace bremora {

const FormLayout& Form1::Layout() {
    static const FormLayout layout{
        .name = "Form1",
        .caption = "document 1 - injecter divers sérums et agents pathogènes",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 8790,
        .clientHeight = 6645,
        .backColor = 0x00E0E0E0,
        .icon = "icon.ico",
        .controls = {},
    };
    return layout;
}

} // namespace bremora
