#pragma once

#include "Form.h"

namespace bremora {

// Document 2: one or two injections of tetanus toxin on a time axis, and the
// antibody quantity drawn day by day as a curve of bars.
class Form2 : public Form {
public:
    explicit Form2(Toolkit& toolkit);

    static const FormLayout& Layout();
};

} // namespace bremora
