#include "Form2.h"

namespace bremora {

const FormLayout& Form2::Layout() {
    static const FormLayout layout{
        .name = "Form2",
        .caption = "document 2 - Injections séparées dans le temps",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 9735,
        .clientHeight = 7515,
        .backColor = 0x00C0FFFF,
        .icon = "icon.ico",
        .controls = {},
    };
    return layout;
}

} // namespace bremora
