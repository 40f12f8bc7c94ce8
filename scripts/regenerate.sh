#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every committed generated file again from the tree, in the order one
# feeds the next, after a change that shows (a caption, a colour, a layout):
#
#   1. the program's pictures           assets/*.gif, *.png (assets/draw_pictures.py)
#   2. the page                         docs/bremora.html (the web preset's docs_page)
#   3. the page's pictures              docs/page-<W>x<H>.png (tests/web/screenshots.py)
#   4. the desktop program's pictures   docs/scale-<percent>-<window>.png and the
#                                       README's docs/menu.png (tests/e2e/scale_screenshots.py)
#   5. the teacher's guide and kit      guide/screens/, docs/*.html, .odt, .docx, .odp
#                                       (guide/regenerate.sh)
#
#   bash scripts/regenerate.sh
#
# The tests that compare these files with what the tree makes
# (committed_pictures, docs_page_current, the guide's and kit's checks) pass
# again afterwards. Needs what `bash scripts/dev.sh test` installs.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
python=/usr/bin/python3
cd "$here"

echo "=== the program's pictures"
"$python" assets/draw_pictures.py

echo "=== the page"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs" --target docs_page

echo "=== the page's pictures"
PYTHONPATH="$here/tests/web:$here/tests/support" "$python" tests/web/screenshots.py docs/bremora.html docs

echo "=== the desktop program's pictures"
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs" --target bremora
E2E_ARTIFACTS="$here/build/regenerate-artifacts" LC_ALL=C.UTF-8 PYTHONPATH="$here/tests/e2e:$here/tests/support" \
    xvfb-run -a -s "-screen 0 2400x1800x24" "$python" tests/e2e/scale_screenshots.py build/bremora docs
# The README shows the menu as it opens on an ordinary screen.
cp docs/scale-100-menu.png docs/menu.png

echo "=== the teacher's guide and kit"
bash guide/regenerate.sh

echo "Every generated file is made again; see git status for what changed."
