// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption reads whole at every magnify step the pupil can reach: measured
// with the font each control draws in at that size, the letters of every line
// of a caption, placed as they are drawn, lie inside what shows them.

#include "QtTestSupport.h"

#include "Application.h"
#include "CaptionPlacement.h"
#include "CaptionText.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Scale.h"

#include <QFontMetricsF>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Which caption of a control is drawn outside what shows it (a button's face
// within its bevel, a label's or a frame's box), or an empty text.
QString cutIn(const Control& control, const QWidget& widget, double magnification) {
    const QString caption = QString::fromStdString(control.Caption.get());
    const LayoutRow& row = control.layoutRow();
    if (caption.trimmed().isEmpty() || !row.wordCentres.empty())
        return {};
    const QRect whole = widget.rect();
    const int line = lineWidthAt(magnification);
    QRect box = whole;
    QRect shown = whole;
    Qt::Alignment horizontal = Qt::AlignLeft;
    bool centred = false;
    switch (control.kind()) {
    case ControlKind::CommandButton: {
        const PixelBox inset = buttonCaptionBox(whole.width(), whole.height(), line, false);
        box = QRect(inset.x, inset.y, inset.width, inset.height);
        shown = whole.adjusted(2 * line, 2 * line, -2 * line, -2 * line);
        horizontal = Qt::AlignHCenter;
        centred = true;
        break;
    }
    case ControlKind::Label:
        if (row.alignment == Alignment::Center)
            horizontal = Qt::AlignHCenter;
        else if (row.alignment == Alignment::Right)
            horizontal = Qt::AlignRight;
        break;
    case ControlKind::Frame: {
        const QFontMetricsF metrics(widget.font());
        const FrameCaption frame =
            frameCaptionAt(magnification, static_cast<int>(metrics.horizontalAdvance(caption)),
                           static_cast<int>(metrics.height()));
        const std::vector<PlacedLine> placed{{caption, QPointF(frame.textLeft, metrics.ascent())}};
        return inkInside(placed, widget.font(), shown) ? QString() : QStringLiteral("the frame's caption");
    }
    default:
        return {};
    }
    // Measured in the font it is drawn in at this size.
    const QFont font = fittedFont(box, shown, caption, widget.font(), horizontal, centred);
    const std::vector<PlacedLine> placed = placeCaption(box, caption, font, horizontal, centred);
    if (inkInside(placed, font, shown))
        return {};
    QStringList lines;
    for (const PlacedLine& drawn : placed)
        lines << drawn.text;
    return QStringLiteral("« %1 » in %2 px passes %3x%4")
        .arg(lines.join(QStringLiteral(" / ")))
        .arg(font.pixelSize())
        .arg(shown.width())
        .arg(shown.height());
}

} // namespace

class QtCaptionFitTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startProgram());
    }

    void cleanup() { tearDown(); }

    void everyCaptionReadsWholeAtEveryMagnifyStep() {
        QVERIFY(showLoaded(application->document1()));
        QVERIFY(showLoaded(application->document2()));
        while (toolkit->magnifyPercent() > 50)
            toolkit->magnify(Magnify::Out);
        QStringList cut;
        int measured = 0;
        for (;;) {
            const int percent = toolkit->magnifyPercent();
            for (const Form* form : std::initializer_list<const Form*>{
                     &application->menu(), &application->document1(), &application->document2()}) {
                // To look at: BREMORA_CAPTION_SHOTS=<folder> keeps each window at each step.
                if (qEnvironmentVariableIsSet("BREMORA_CAPTION_SHOTS"))
                    grabWindow(*toolkit, *form)
                        .save(QStringLiteral("%1/%2-%3.png")
                                  .arg(qEnvironmentVariable("BREMORA_CAPTION_SHOTS"),
                                       QString::fromStdString(form->name()))
                                  .arg(percent));
                for (const auto& control : form->controls()) {
                    const QWidget* widget = widgetOf(*toolkit, *control);
                    if (!widget)
                        continue;
                    ++measured;
                    const QString why = cutIn(*control, *widget, toolkit->magnification());
                    if (!why.isEmpty())
                        cut << QStringLiteral("%1 % %2: %3")
                                   .arg(percent)
                                   .arg(QString::fromStdString(control->displayName()), why);
                }
            }
            toolkit->magnify(Magnify::In);
            if (toolkit->magnifyPercent() == percent)
                break;
        }
        QVERIFY(measured > 0);
        for (const QString& line : cut)
            qWarning("%s", qPrintable(line));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 captions cut").arg(cut.size())));
    }
};

QTEST_MAIN(QtCaptionFitTest)
#include "QtCaptionFitTest.moc"
