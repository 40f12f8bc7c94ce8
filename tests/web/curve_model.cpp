// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless model of document 2's curve, for the browser test to check the
// page against: for each set-up, every bar's box in CSS pixels and whether it
// is shown once the run is over, as JSON.

#include "Form2.h"
#include "HeadlessToolkit.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct SetUp {
    const char* name;
    std::vector<const char*> clicks;
};

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

} // namespace

int main() {
    using namespace bremora;
    const SetUp setUps[] = {
        {"A", {}},
        {"B", {"Command1"}},
        {"C", {"Command1", "cmddroite2", "cmddroite2"}},
    };
    std::printf("{");
    bool firstSetUp = true;
    for (const SetUp& setUp : setUps) {
        HeadlessToolkit toolkit;
        Form2 form(toolkit);
        form.Show(Form::Modal);
        for (const char* button : setUp.clicks)
            if (!toolkit.click(form, button))
                return 1;
        if (!toolkit.click(form, "cmdGO"))
            return 1;
        toolkit.advance(39 * 250);
        std::printf("%s\"%s\":[", firstSetUp ? "" : ",", setUp.name);
        firstSetUp = false;
        const ControlArray& bars = form.array("Shape1");
        for (std::int16_t i = 0; i <= 38; ++i) {
            const Control& bar = bars.Item(i);
            const double left = bar.Left.get();
            const double top = bar.Top.get();
            const int x = pixels(left);
            const int y = pixels(top);
            std::printf("%s{\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"visible\":%s}", i ? "," : "", x, y,
                        pixels(left + bar.Width.get()) - x, pixels(top + bar.Height.get()) - y,
                        bar.Visible.get() ? "true" : "false");
        }
        std::printf("]");
    }
    std::printf("}\n");
    return 0;
}
