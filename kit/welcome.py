# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes docs/index.html, the welcome page of the teacher's kit: what
Bremora is, « Ouvrir Bremora », the guide, the worksheets (worksheets.txt)
with their editable versions, the other documents of docs/, the projection
pack, the Debian package and the browsers that run the page. One file, its
pictures inline, that opens from file:// as from any web host.

    welcome.py         writes it
    welcome.py --check fails unless the committed page is what the tree gives"""

import argparse
import base64
import html
import os
import re
import sys

import editable

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "guide"))
import fonts  # noqa: E402  the kit's carried font
from pages import typeset  # noqa: E402  the guide's French typography

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DOCS = os.path.join(ROOT, "docs")
OUT = os.path.join(DOCS, "index.html")

# Pages of docs/ with a place of their own on the welcome page; every other
# page there is listed among the documents.
OWN_PLACE = {"index.html", "bremora.html", "guide-enseignant.html", "diaporama.html"}
PICTURES = [("menu.png", "Le menu de Bremora : les boutons « document 1 », "
                             "« document 2 » et « X »"),
            ("page-1024x768.png", "Le document 2 dans un navigateur : la quantité d’anticorps en barres "
                                  "rouges après deux injections aux jours 2 et 16")]

# Text and background colours of the page, each pair with a contrast of at
# least 4.5:1 (checked by the tests).
COLOURS = {"text": ("#1a1a1a", "#ffffff"), "heading": ("#7a1020", "#ffffff"), "button": ("#ffffff", "#7a1020"),
           "note": ("#3d3d3d", "#f6f1e7"), "link": ("#0b4f9c", "#ffffff")}

STYLE = """
html { font-family: "Bremora Sans", sans-serif; font-size: 17px;
       line-height: 1.5; color: %(text)s; background: #fff; }
body { max-width: 60rem; margin: 0 auto; padding: 1.5rem 1.2rem 3rem; }
h1 { color: %(heading)s; font-size: 2.3rem; margin: 0 0 0.3rem; }
h2 { color: %(heading)s; font-size: 1.45rem; margin: 2rem 0 0.6rem; border-bottom: 2px solid %(heading)s; }
a { color: %(link)s; }
a:focus-visible { outline: 3px solid %(heading)s; outline-offset: 2px; }
.accroche { font-size: 1.2rem; margin: 0 0 1rem; }
.ouvrir { display: inline-block; background: %(button_bg)s; color: %(button)s; font-size: 1.4rem;
          font-weight: bold; padding: 0.7rem 1.6rem; border-radius: 0.4rem; text-decoration: none; margin: 0.5rem 0; }
.ouvrir:hover { text-decoration: underline; }
.images { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; margin: 1rem 0; }
figure { margin: 0; flex: 1 1 18rem; }
figure img { width: 100%%; height: auto; border: 1px solid #999; }
figcaption { font-size: 0.9rem; }
.note { background: %(note_bg)s; color: %(note)s; padding: 0.6rem 1rem; border-radius: 0.3rem; }
table { border-collapse: collapse; width: 100%%; }
th, td { border: 1px solid #8c8474; padding: 0.35rem 0.6rem; text-align: left; vertical-align: top; }
th { background: #ece4d3; }
code, pre { font-family: inherit; font-size: 0.92rem; }
pre { background: %(note_bg)s; padding: 0.6rem 1rem; overflow-x: auto; }
footer { margin-top: 2.5rem; font-size: 0.9rem; border-top: 1px solid #b9b0a0; padding-top: 0.6rem; }
""" % {"text": COLOURS["text"][0], "heading": COLOURS["heading"][0], "link": COLOURS["link"][0],
       "button": COLOURS["button"][0], "button_bg": COLOURS["button"][1], "note": COLOURS["note"][0],
       "note_bg": COLOURS["note"][1]}


def title(name):
    """A page's own title, less the « Bremora – » every page starts with."""
    with open(os.path.join(DOCS, name), encoding="utf-8") as f:
        found = re.search(r"<title>(.*?)</title>", f.read(), re.S)
    text = html.unescape(found.group(1).strip()) if found else name
    return re.sub(r"^Bremora\s*[–-]\s*", "", text)


def picture(name, alt):
    with open(os.path.join(DOCS, name), "rb") as f:
        data = base64.b64encode(f.read()).decode()
    return (f'<figure><img src="data:image/png;base64,{data}" alt="{html.escape(alt)}">'
            f"<figcaption>{html.escape(alt)}</figcaption></figure>")


def version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(Bremora VERSION ([0-9.]+)", f.read()).group(1)


def worksheet_rows():
    rows = []
    for name in editable.worksheets():
        stem = os.path.splitext(name)[0]
        rows.append(f'<tr><td>{html.escape(title(name))}</td><td><a href="{name}">à imprimer (HTML)</a></td>'
                    f'<td><a href="{stem}.odt">LibreOffice (.odt)</a></td>'
                    f'<td><a href="{stem}.docx">Word (.docx)</a></td></tr>')
    return "\n".join(rows)


def other_documents():
    listed = OWN_PLACE | set(editable.worksheets())
    names = sorted(n for n in os.listdir(DOCS) if n.endswith(".html") and n not in listed)
    if not names:
        return ""
    items = "\n".join(f'<li><a href="{n}">{html.escape(title(n))}</a></li>' for n in names)
    return f"<p>Et aussi :</p>\n<ul>\n{items}\n</ul>"


def page():
    deb = f"bremora_{version()}_amd64.deb"
    pictures = "\n".join(picture(name, alt) for name, alt in PICTURES)
    return f"""<!-- SPDX-FileCopyrightText: 2026 Bremora contributors -->
<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->
<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Bremora – Immunologie en classe : accueil des enseignants</title>
<style>{fonts.font_face_css()}
{STYLE}</style>
</head>
<body>
<header>
<h1>Bremora</h1>
<p class="accroche">Deux expériences d’immunologie simulées, en français, pour la classe de SVT :
sérums et agents pathogènes, puis injections séparées dans le temps.</p>
<p><a class="ouvrir" href="bremora.html">Ouvrir Bremora</a></p>
</header>
<main>
<h2>Qu’est-ce que Bremora ?</h2>
<p>Depuis une fenêtre de menu, l’élève ouvre l’une de deux expériences simulées.
<strong>Document 1</strong> : il injecte à une souris un sérum et une culture de micro-organismes choisis
dans deux banques, puis observe au bout de 4 jours si la souris survit.
<strong>Document 2</strong> : il place une ou deux injections de toxine tétanique sur un axe du temps et
voit la quantité d’anticorps grandir jour après jour (réponse primaire et réponse secondaire).
Le logiciel ne lit ni n’écrit aucun fichier et ne garde rien d’une séance à l’autre.</p>
<div class="images">
{pictures}
</div>

<h2>Dans le navigateur, sans installation</h2>
<p>Tout le logiciel tient dans un seul fichier, <a href="bremora.html">bremora.html</a> (images et police
comprises). Enregistrez-le (clic droit sur le lien, « Enregistrer la cible du lien sous… »), déposez-le sur
l’ENT de l’établissement ou sur une clé USB : les élèves l’ouvrent d’un double-clic, sans serveur ni connexion
au réseau. Pour le relancer après « X », rechargez la page (F5).</p>
<table>
<caption class="note">Navigateurs et appareils</caption>
<tr><th scope="col">Appareil</th><th scope="col">Navigateur</th></tr>
<tr><td>Ordinateur sous Windows, Linux ou macOS</td><td>Chrome, Edge, Chromium ou Firefox récents ;
Safari 15.4 ou plus récent</td></tr>
<tr><td>Chromebook</td><td>Chrome</td></tr>
<tr><td>Tablette (iPad, Android)</td><td>Safari, Chrome ou Firefox ; les fenêtres s’ajustent à l’écran</td></tr>
<tr><td>Vidéoprojecteur ou TBI</td><td>Tout navigateur ci-dessus : les boutons « A− », « A+ » et
« Plein écran » au bord de la page agrandissent les fenêtres</td></tr>
</table>
<p>La page est testée dans Chromium (le moteur de Chrome et d’Edge), Firefox et WebKit (le moteur de Safari
sur iPad). Sur un téléphone, elle fonctionne, mais l’écran est petit pour la classe.</p>

<h2>Préparer la séance</h2>
<p>Le <a href="guide-enseignant.html">guide de l’enseignant</a> : l’essentiel en une page, déroulé de deux
séances, résultats attendus, vocabulaire, évaluation. Il s’imprime sur A4.</p>
<p>Les fiches élève, à imprimer telles quelles ou à adapter à votre classe dans LibreOffice ou Word :</p>
<table>
<tr><th scope="col">Fiche</th><th scope="col">Imprimer</th><th scope="col" colspan="2">Modifier</th></tr>
{worksheet_rows()}
</table>
{other_documents()}

<h2>Au vidéoprojecteur</h2>
<p>Le <a href="diaporama.html">diaporama pour la classe</a> (un seul fichier, en très grands caractères) :
le tableau des résultats du document 1, vierge puis rempli, les courbes des expériences A, B et C, le
tableau des écarts entre injections et les réponses clés. Flèches du clavier pour avancer ou reculer,
F pour le plein écran. Le même diaporama pour LibreOffice Impress :
<a href="diaporama.odp">diaporama.odp</a>.</p>

<h2>Sur les ordinateurs de l’établissement (Linux)</h2>
<p>Bremora existe aussi en logiciel de bureau pour Debian et Ubuntu. La personne chargée de l’informatique
fabrique le paquet depuis les sources, puis l’installe :</p>
<pre><code>cmake --preset release &amp;&amp; cmake --build --preset release
cd build-release &amp;&amp; cpack -G DEB
sudo apt install ./package/{deb}</code></pre>
<p>Bremora apparaît alors dans le menu des applications (rubrique Éducation). Le paquet installe aussi tout
ce kit, cette page comprise, dans <code>/usr/share/doc/bremora/</code> : ouvrez
<code>/usr/share/doc/bremora/index.html</code> dans un navigateur.</p>
</main>
<footer>
<p>Bremora {version()}, logiciel libre sous licence GNU GPL version 3 ou ultérieure. Les documents (guide,
fiches, diaporama, cette page) sont sous licence Creative Commons BY-SA 4.0 : vous pouvez les adapter et
partager vos adaptations sous la même licence.</p>
</footer>
</body>
</html>
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    fresh = typeset(page())
    if args.check:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != fresh:
                print("docs/index.html is not what the tree gives today.")
                print("Regenerate it: /usr/bin/python3 kit/welcome.py")
                return 1
        print("docs/index.html up to date")
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(fresh)
    print(f"docs/index.html: {len(fresh.encode()) // 1024} Ko")
    return 0


if __name__ == "__main__":
    sys.exit(main())
