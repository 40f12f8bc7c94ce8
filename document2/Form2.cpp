#include "Form2.h"

namespace bremora {

Form2::Form2(Toolkit& toolkit) : Form(toolkit, Layout()) {}

} // namespace bremora
