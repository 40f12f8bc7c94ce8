#pragma once

#include "Form.h"

namespace bremora {

// Document 1: a serum and a culture injected into a mouse, watched for six days.
class Form1 : public Form {
public:
    explicit Form1(Toolkit& toolkit);

    static const FormLayout& Layout();
};

} // namespace bremora
