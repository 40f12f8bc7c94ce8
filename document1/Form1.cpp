#include "Form1.h"

namespace bremora {

Form1::Form1(Toolkit& toolkit) : Form(toolkit, Layout()) {}

} // namespace bremora
