// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless model of document 2's curve, for the browser test to check the
// page against: for each set-up, every bar's box in twips and whether it is
// shown once the run is over, as JSON; the test turns twips into pixels at
// the page's scale.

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
            std::printf("%s{\"left\":%.17g,\"top\":%.17g,\"width\":%.17g,\"height\":%.17g,\"visible\":%s}",
                        i ? "," : "", bar.Left.get(), bar.Top.get(), bar.Width.get(), bar.Height.get(),
                        bar.Visible.get() ? "true" : "false");
        }
        std::printf("]");
    }
    std::printf("}\n");
    return 0;
}
