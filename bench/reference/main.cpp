// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor that Qt Widgets allows for a window like document 2: a bare window
// of 649 x 501 pixels holding about sixty plain child widgets (7 buttons, 13
// labels, 39 small filled rectangles and one 612 x 334 picture made in memory)
// and nothing else: no bundled fonts, no style, no icon, no resources, no logic.
// It is measured exactly as bremora is, from outside (see frame_bench.cpp).

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

QImage gridPicture() {
    QImage grid(612, 334, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    painter.setPen(QColor(0, 128, 0));
    for (int x = 3; x < grid.width(); x += 31)
        painter.drawLine(x, 0, x, grid.height() - 1);
    for (int y = grid.height() - 4; y >= 0; y -= 31)
        painter.drawLine(0, y, grid.width() - 1, y);
    return grid;
}

void addButton(QWidget* window, const char* text, int x, int y, int w, int h) {
    auto* button = new QPushButton(QString::fromUtf8(text), window);
    button->setGeometry(x, y, w, h);
}

void addLabel(QWidget* window, const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->move(x, y);
    label->adjustSize();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.setFixedSize(649, 501);

    auto* grid = new QLabel(&window);
    grid->setPixmap(QPixmap::fromImage(gridPicture()));
    grid->setGeometry(20, 3, 612, 334);

    for (int day = 0; day <= 38; ++day) {
        auto* bar = new QWidget(&window);
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, Qt::red);
        bar->setPalette(palette);
        const int height = 4 + (day * 7) % 40;
        bar->setGeometry(24 + (day * 31) / 2, 337 - height, 16, height);
    }

    static const char* const labels[] = {"0",
                                         "20",
                                         "40",
                                         "60",
                                         "80",
                                         "0   2   4   6   8   10",
                                         "Temps (jours)",
                                         "Injection(s) de toxine",
                                         "Quantité d'anticorps",
                                         "1",
                                         "-1",
                                         "6",
                                         "0"};
    for (int i = 0; i < 13; ++i)
        addLabel(&window, labels[i], 40 + (i % 7) * 80, 342 + (i / 7) * 18);

    addButton(&window, "Commencer", 429, 432, 219, 68);
    addButton(&window, "Recommencer", 485, 461, 161, 38);
    addButton(&window, "<<", 1, 400, 32, 20);
    addButton(&window, ">>", 611, 403, 32, 20);
    addButton(&window, "2 injections", 82, 462, 192, 38);
    addButton(&window, ">", 611, 383, 32, 20);
    addButton(&window, "<", 1, 380, 32, 20);

    window.show();
    return QApplication::exec();
}
