// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bremora {

bool installFrenchQtTexts(QCoreApplication& application) {
    // Parented to the application, so an installed translator is destroyed along with it.
    auto* translator = new QTranslator(&application);
    // Looks in Qt's translations directory for the French qtbase catalogue, whose file name joins
    // the prefix and the language with "_".
    if (!translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace bremora
