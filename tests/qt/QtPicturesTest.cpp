// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture catalogue against what is compiled in: every entry's file is
// there, in the format and at the pixel size the catalogue gives, so a layout
// sized from the catalogue shows the whole drawing and nothing else.

#include "QtPictures.h"
#include "Picture.h"

#include <QImageReader>
#include <QTest>

using namespace bremora;

class QtPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCatalogueEntryMatchesItsCompiledPicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        for (const PictureRef& picture : pictureCatalogue())
            QTest::newRow(picture->file.c_str())
                << QString::fromStdString(picture->file) << QByteArray::fromStdString(picture->format)
                << QSize(picture->width, picture->height);
    }

    void everyCatalogueEntryMatchesItsCompiledPicture() {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(QStringLiteral(":/pictures/") + file);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), size);
        QCOMPARE(pixmapOf(pictureNamed(file.toStdString())).size(), size);
    }

    void everyPictureHasWordsForAScreenReader() {
        for (const PictureRef& picture : pictureCatalogue())
            QVERIFY2(!picture->words.empty(), picture->file.c_str());
    }

    void cleanupTestCase() { releasePixmaps(); }
};

QTEST_MAIN(QtPicturesTest)
#include "QtPicturesTest.moc"
