#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture and number of the teacher's guide and the kit's
# sheets, then docs/guide-enseignant.html, docs/fiche-eleve*.html and the
# other pages guide/pages.py lists:
# builds the program and guide_data, runs the documents headless for the
# numbers, takes the screenshots from the real program on a virtual screen,
# and draws the plots.
#
#   bash guide/regenerate.sh [build folder]        (default: build-guide)
#
# Needs what scripts/dev.sh installs (Xvfb, xdotool, ImageMagick, Pillow,
# matplotlib).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-guide}"
jobs=$(nproc 2>/dev/null || echo 2)

# Ninja, as the presets build (dev.sh installs it, not make); a folder set up
# earlier keeps the generator it has.
CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}" cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bremora guide_data -j"$jobs"

E2E_ARTIFACTS="$build/guide-artifacts" \
    xvfb-run -a -n 271 -s "-screen 0 2400x1800x24" \
    /usr/bin/python3 "$here/guide/screenshots.py" "$build/bremora" "$here/guide/screens"
/usr/bin/python3 "$here/guide/generate.py" --data-tool "$build/guide/guide_data"
# The copied values pasted in LibreOffice Calc, from the numbers just
# written; the pages again, with that picture.
/usr/bin/python3 "$here/guide/spreadsheet.py"
/usr/bin/python3 "$here/guide/generate.py"

# The teacher's kit, made from the pages and the numbers above (see kit/):
# the editable worksheets, the projection pack and the welcome page.
/usr/bin/python3 "$here/kit/editable.py"
/usr/bin/python3 "$here/kit/deck.py" --data-tool "$build/guide/guide_data"
/usr/bin/python3 "$here/kit/welcome.py"
