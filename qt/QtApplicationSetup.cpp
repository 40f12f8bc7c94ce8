// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtApplicationSetup.h"

#include "QtFonts.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QStyleFactory>

namespace bremora {

void prepareQtApplication(QApplication& application) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Bremora"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.bremora.Bremora"));
    // The texts Qt draws itself (a message box's buttons, a screen reader's
    // role names), in the pupil's language.
    installFrenchQtTexts(application);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.ico")));
    loadBundledFonts();
}

} // namespace bremora
