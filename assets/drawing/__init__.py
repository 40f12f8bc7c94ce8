# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The drawings of Bremora's pictures, made with Pillow alone.

    geometry    curves, ribbons, ellipses and the frame of an object on a slant
    canvas      the supersampled canvas every drawing is made on
    palette     the colour tables of the GIF and ICO files
    writers     GIF, ICO, PNG and JPEG files, byte-identical on every run
    icon, photograph, markers, grid, mice, lab_syringe, tube
                one module per family of pictures
    catalogue   which drawing writes each file the manifest lists
    manifest    the manifest's list of files, sizes and densities

A drawing is made for one density (screen pixels per picture pixel), which
is passed to it: nothing is global, so drawings can be made in any order.
"""
