# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guide's plots, drawn with matplotlib from facts.py, as SVG data
addresses. They print at their natural size (figure sizes are chosen for the
A4 text width), so the sizes below are the sizes on paper; none is under
8 pt. Every curve and family of bars is told apart by its line style or
marker and by a grey far from the others, not by colour alone, and carries
an id "serie_<name>_<n>" so that the print check can compare them."""

import base64
import io
import os
import re

import fonts
from facts import days

RED = "#e01010"
PALE_RED = "#f4b0b0"
INK = "#1f3f9f"

# The four gaps of the left plot of plot_delays and how each is drawn:
# colour, line style, marker. Every curve prints at least half black (a
# lighter grey fades on a photocopy): greys of the colours 0, 0.34, 0.41, 0.47.
DELAY_STYLES = {
    6: ("#000000", (0, (1, 1.5)), "o"),
    10: ("#0072b2", (0, (5, 1.5, 1, 1.5)), "s"),
    12: ("#a65f00", (0, (4, 2)), "^"),
    20: ("#d55e00", "-", "D"),
}
# The single injection's curve, under the others: thick and mid-grey.
PRIMARY_GREY = "#6e6e6e"


def pyplot():
    import matplotlib
    matplotlib.use("svg")
    import matplotlib.pyplot as plt
    from matplotlib import font_manager
    # The plots are laid out in the kit's carried font, from its files, not
    # in whatever font the machine that draws them has.
    for file, _, _, _ in fonts.FACES:
        font_manager.fontManager.addfont(os.path.join(fonts.SOURCES, file))
    matplotlib.rcParams.update({
        "svg.hashsalt": "bremora",  # the same picture gives the same file
        "svg.fonttype": "none",     # text stays text: sharp, searchable, measurable
        "font.family": "sans-serif",
        "font.sans-serif": ["Liberation Sans"],
        "font.size": 9,
        "axes.titlesize": 9.5,
        "axes.spines.top": False,
        "axes.spines.right": False,
    })
    return plt


def svg_data_uri(fig):
    out = io.BytesIO()
    fig.savefig(out, format="svg", bbox_inches="tight", metadata={"Date": None, "Creator": None})
    return svg_uri(out.getvalue().decode())


def svg_uri(svg):
    """A drawing's data address, its text in the carried font, which it
    holds."""
    svg = svg.replace("'Liberation Sans'", f"'{fonts.FAMILY}'")
    svg = fonts.svg_with_font(svg)
    return "data:image/svg+xml;base64," + base64.b64encode(svg.encode()).decode()


def mark_injections(ax, injections):
    """A dashed line and a label at the top of the plot on each injection's day."""
    for number, day in enumerate(injections, 1):
        ax.axvline(day, color=INK, ls="--", lw=1, zorder=0.5)
        ax.text(day + 0.4, 77, f"injection {number}", fontsize=8, color=INK, va="top", ha="left")


def curve_axes(ax, last_day):
    ax.set_xlim(-0.8, last_day + 0.8)
    ax.set_ylim(0, 80)
    ax.set_yticks(range(0, 81, 20))
    ax.set_yticks(range(0, 81, 10), minor=True)
    ax.set_xticks(range(0, last_day + 1, 2))
    ax.grid(True, which="both", color="#999", lw=0.5, alpha=0.6)
    ax.set_axisbelow(True)


def bars(ax, run, name):
    for n, patch in enumerate(ax.bar(range(len(run.units)), run.units, width=0.86, color=RED,
                                     edgecolor="#800000", lw=0.4)):
        patch.set_gid(f"serie_{name}_{n}")


def plot_setups(doc2):
    plt = pyplot()
    titles = {
        "A": "A : une injection, au jour {}",
        "B": "B : deux injections, aux jours {} et {} (écart de {})",
        "C": "C : deux injections, aux jours {} et {} (écart de {})",
    }
    fig, axes = plt.subplots(3, 1, figsize=(6.6, 5.8), sharex=True)
    for ax, name in zip(axes, "ABC"):
        run = doc2.setups[name]
        bars(ax, run, name)
        curve_axes(ax, doc2.last_day)
        mark_injections(ax, run.injections)
        args = run.injections + ([days(run.gap)] if len(run.injections) > 1 else [])
        ax.set_title(titles[name].format(*args), loc="left", fontweight="bold")
        ax.set_ylabel("anticorps (u. a.)")
    axes[-1].set_xlabel("Temps (jours)")
    for ax in axes:
        ax.tick_params(labelbottom=True)
    fig.tight_layout(h_pad=0.6)
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def plot_delays(doc2, styles=None):
    """Left, the shared primary response once and, for four gaps, the curve
    from the second injection on; right, the top after the second injection
    for every gap. `styles` replaces DELAY_STYLES (the print check draws a
    copy that relies on colour alone)."""
    styles = styles or DELAY_STYLES
    plt = pyplot()
    fig, (left, right) = plt.subplots(1, 2, figsize=(6.7, 3.5), gridspec_kw={"width_ratios": [1.25, 1]})
    primary = doc2.primary
    shown = [r for r in doc2.delays if r.gap in styles]
    # Curve A as far as the last branch: every run follows it until its own
    # second injection, and branches off there.
    last_a2 = max(r.injections[1] for r in shown)
    (line,) = left.plot(range(last_a2), primary.units[:last_a2], color=PRIMARY_GREY, lw=3.2,
                        solid_capstyle="butt", label="une seule injection")
    line.set_gid("serie_primaire_0")
    for run in shown:
        colour, dash, marker = styles[run.gap]
        a2 = run.injections[1]
        x = list(range(a2 - 1, len(run.units)))
        (line,) = left.plot(x, run.units[a2 - 1:], color=colour, ls=dash, lw=1.4, marker=marker, markersize=3.6,
                            markevery=(1, 3), label=f"écart de {days(run.gap)}")
        line.set_gid(f"serie_ecart{run.gap}_0")
    curve_axes(left, doc2.last_day)
    left.set_xticks(range(0, doc2.last_day + 1, 4))
    left.set_xlabel("Temps (jours)")
    left.set_ylabel("anticorps (unité arbitraire)")
    left.set_title(f"1ʳᵉ injection au jour {primary.injections[0]}", loc="left", fontweight="bold")
    left.legend(fontsize=8, ncol=2, loc="upper center", bbox_to_anchor=(0.5, -0.2), frameon=False,
                handlelength=3)

    gaps = [r.gap for r in doc2.delays]
    peaks = [r.secondary_peak for r in doc2.delays]
    for n, (gap, peak, run) in enumerate(zip(gaps, peaks, doc2.delays)):
        strong = run in doc2.strong
        patch = right.bar([gap], [peak], width=1.5, color=RED if strong else PALE_RED, edgecolor="#800000", lw=0.5,
                          hatch=None if strong else "////")[0]
        patch.set_gid(f"serie_{'forte' if strong else 'faible'}_{n}")
    threshold = (max(r.gap for r in doc2.weak) + min(r.gap for r in doc2.strong)) / 2
    right.axvline(threshold, color="#333", ls="--", lw=1).set_gid("serie_seuil_0")
    right.axhline(primary.primary_peak, color=INK, ls=":", lw=1.6, zorder=3).set_gid("serie_pic_0")
    right.text(threshold - 0.6, 76, "seuil du\nlogiciel", fontsize=8, va="top", ha="right")
    right.set_xlim(0, max(gaps) + 2)
    right.set_ylim(0, 80)
    right.set_xticks(gaps[::2])
    right.set_xlabel("Écart entre les injections (jours)")
    right.set_ylabel("maximum après la 2ᵉ injection")
    right.set_title("Effet de l’écart", loc="left", fontweight="bold")
    right.grid(True, axis="y", color="#999", lw=0.5, alpha=0.6)
    right.set_axisbelow(True)
    fig.tight_layout(w_pad=1.5)
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def plot_grid(last_day, run=None, height=4.6):
    """The worksheet's grid to draw on, days 0 to the last, quantity 0 to 80;
    with a run, its curve already drawn (the lighter worksheet)."""
    plt = pyplot()
    fig, ax = plt.subplots(figsize=(6.7, height))
    curve_axes(ax, last_day)
    ax.set_xlim(0, last_day)
    ax.grid(True, which="major", color="#777", lw=0.6)
    ax.grid(True, which="minor", color="#bbb", lw=0.4)
    ax.set_xticks(range(0, last_day + 1), minor=True)
    # A line every 5 units, to place a value such as 18 by eye.
    ax.set_yticks(range(0, 81, 5), minor=True)
    ax.set_xlabel("Temps (jours)")
    ax.set_ylabel("Quantité d’anticorps\n(unité arbitraire)")
    if run is not None:
        (line,) = ax.plot(range(len(run.units)), run.units, color="#000", lw=1.6, marker="o", markersize=2.5)
        line.set_gid("serie_A_0")
        peak = run.primary_peak_day
        ax.annotate("A", (peak, run.units[peak]), xytext=(peak + 1.2, run.units[peak] + 6), fontsize=10,
                    fontweight="bold")
        ax.annotate("injection", (run.injections[0], 2.5), xytext=(run.injections[0], 14), ha="center",
                    fontsize=8.5, arrowprops={"arrowstyle": "->", "lw": 1.2})
    fig.tight_layout()
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def plot_exercise(run, last_day):
    """The final exercise's curve, with a fine grid to read values from and
    a dashed line on the day of each injection: the first question asks
    for these days, which a pupil could not tell from the curve alone (the
    second response starts the very day of its injection)."""
    plt = pyplot()
    fig, ax = plt.subplots(figsize=(6.7, 3.2))
    curve_axes(ax, last_day)
    ax.set_xlim(0, last_day)
    ax.grid(True, which="major", color="#777", lw=0.6)
    ax.grid(True, which="minor", color="#bbb", lw=0.4)
    ax.set_xticks(range(0, last_day + 1), minor=True)
    ax.set_yticks(range(0, 81, 5), minor=True)
    (line,) = ax.plot(range(len(run.units)), run.units, color="#000", lw=1.6, marker="o", markersize=2.5)
    line.set_gid("serie_D_0")
    mark_injections(ax, run.injections)
    ax.set_xlabel("Temps (jours)")
    ax.set_ylabel("Quantité d’anticorps\n(unité arbitraire)")
    fig.tight_layout()
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri
