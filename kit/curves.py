# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Document 2's curves for the projector: the guide's own bars and axes
(guide/plots.py), drawn on a 16:9 figure in type large enough to read from
the back of a classroom. Each plot is given as SVG (the HTML deck) and as
PNG (the .odp)."""

import io

import plots

# Inches at 100 dpi: the plot fills a 1920 x 1080 slide under its title.
FIGURE = (17.6, 8.2)
TEXT_PT = 26


def setup_plot(doc2, name):
    plt = plots.pyplot()
    plt.rcParams.update({"font.size": TEXT_PT, "axes.titlesize": TEXT_PT})
    run = doc2.setups[name]
    fig, ax = plt.subplots(figsize=FIGURE, dpi=100)
    plots.bars(ax, run, name)
    plots.curve_axes(ax, doc2.last_day)
    for number, day in enumerate(run.injections, 1):
        ax.axvline(day, color=plots.INK, ls="--", lw=2.5, zorder=0.5)
        ax.text(day + 0.4, 77, f"injection {number}", fontsize=TEXT_PT, color=plots.INK, va="top", ha="left")
    ax.set_xlabel("Temps (jours)")
    ax.set_ylabel("anticorps (unité arbitraire)")
    fig.tight_layout()
    svg = io.BytesIO()
    fig.savefig(svg, format="svg", metadata={"Date": None, "Creator": None})
    png = io.BytesIO()
    fig.savefig(png, format="png", dpi=100, metadata={"Software": None})
    plt.close(fig)
    return {"svg": plots.svg_uri(svg.getvalue().decode()),
            "png": png.getvalue(),
            "alt": f"Expérience {name} : quantité d’anticorps jour par jour, barres rouges de 0 à "
                   f"{doc2.last_day} jours, injections aux jours {' et '.join(map(str, run.injections))}"}
