// Reading window definitions: a good one builds the form, a faulty one stops
// with an error naming its line and leaves no window behind.
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Label.h"
#include "forms/MulDiv.h"
#include "forms/definition/DefinitionParser.h"
#include "forms/definition/FormReader.h"

#include <QtTest>

#include <limits>

// Feeds small window definitions, built as strings, to ParseDefinition and ReadForm, then checks
// either the finished form or the line and message of the EReadError thrown. The form class
// registers its fields and handlers by name while it is constructed, so the names are in place
// before any text that refers to them is read. Faulty texts are copies of one good definition with
// a line replaced or removed, which ties each expected line number to the change. Further tests
// cover the MulDiv rounding, the scaling of controls and fonts, and Application->CreateForm when
// reading fails.
class TTestForm : public TForm {
    Q_OBJECT
  public:
    // Null until a definition with an object of this name has been read, so a non-null pointer
    // shows that the reader bound the field.
    TLabel* InfoLabel = nullptr;
    TButton* OkButton = nullptr;
    int clicks = 0;
    QByteArray typed;
    void OkButtonClick(TObject*) { ++clicks; }
    void FormKeyPress(TObject*, char& Key) { typed += Key; }

    TTestForm() {
        // The name is what a definition must spell, and the pointer's type limits the class it may
        // give: an OkButton declared as a TLabel is refused.
        RegisterField(QStringLiteral("InfoLabel"), InfoLabel);
        RegisterField(QStringLiteral("OkButton"), OkButton);
        // The two handlers differ in their arguments, which lets a test offer a registered handler
        // to an event it does not fit.
        RegisterHandler(QStringLiteral("OkButtonClick"), &TTestForm::OkButtonClick);
        RegisterHandler(QStringLiteral("FormKeyPress"), &TTestForm::FormKeyPress);
    }
};

// Its resource, TBROKENFORM, names a handler the class does not have.
class TBrokenForm : public TTestForm {
    Q_OBJECT
};

// Adds nothing to its base but a class name of its own, for which CreateForm is expected to throw.
class TMissingForm : public TTestForm {
    Q_OBJECT
};

namespace {

// A definition that reads; the faulty ones below change one line of it.
const QStringList kGood = {
    QStringLiteral("object TestForm: TTestForm"),  // 1
    QStringLiteral("  TextHeight = 0"),            // 2
    QStringLiteral("  object InfoLabel: TLabel"),  // 3
    QStringLiteral("    Caption = 'Info'"),        // 4
    QStringLiteral("  end"),                       // 5
    QStringLiteral("  object OkButton: TButton"),  // 6
    QStringLiteral("    OnClick = OkButtonClick"), // 7
    QStringLiteral("  end"),                       // 8
    QStringLiteral("end"),                         // 9
};

// Counts lines from 1, as the reader's errors do: WithLine(4, ...) replaces lines[3], the label's
// caption. It works on a copy, so kGood stays intact for the next row, and no line after the
// changed one moves.
QString WithLine(int line, const QString& text) {
    QStringList lines = kGood;
    lines[line - 1] = text;
    return lines.join(u'\n');
}

QString WithoutLines(int first, int last) {
    QStringList lines = kGood;
    lines.remove(first - 1, last - first + 1);
    return lines.join(u'\n');
}

} // namespace

class DefinitionTest : public QObject {
    Q_OBJECT
  private slots:
    void readsEveryKindOfValue() {
        const QString text = QStringLiteral("object TestForm: TTestForm\n"
                                            "  Caption = 'It''s '#12486#12473'ト' +\n"
                                            "    ' ok'\n"
                                            "  Color = clBtnFace\n"
                                            "  Font.Height = -12\n"
                                            "  Font.Style = []\n"
                                            "  TextHeight = 0\n"
                                            "  OnKeyPress = FormKeyPress\n"
                                            "  object InfoLabel: TLabel\n"
                                            "    Left = $10\n"
                                            "    Top = -3\n"
                                            "    Caption = 'Info'\n"
                                            "  end\n"
                                            "  object OkButton: TButton\n"
                                            "    Left = 20\n"
                                            "    Top = 30\n"
                                            "    Width = 75\n"
                                            "    Height = 25\n"
                                            "    TabOrder = 0\n"
                                            "    OnClick = OkButtonClick\n"
                                            "  end\n"
                                            "end\n");
        // Parsed on its own first, because the tree keeps the line numbers and value kinds that
        // the finished form no longer shows.
        const TDefinedObject root = ParseDefinition(QStringLiteral("TEST"), text);
        QCOMPARE(root.Properties.at(2).Name, QStringLiteral("Font.Height"));
        QCOMPARE(root.Properties.at(2).Line, 5);
        QCOMPARE(root.Properties.at(3).Value.kind, TPropertyValue::Kind::Set);
        QCOMPARE(root.Children.at(1).Line, 14);

        TTestForm form;
        ReadForm(form, QStringLiteral("TEST"), text);
        QCOMPARE(form.objectName(), QStringLiteral("TestForm"));
        // A doubled quote gives one quote, #12486 and #12473 give テ and ス by decimal character
        // code, and '+' joins the piece on the next line.
        QCOMPARE(form.windowTitle(), QStringLiteral("It's テスト ok"));
        QVERIFY(form.InfoLabel && form.OkButton);
        // $10 is hexadecimal, hence 16.
        QCOMPARE(form.InfoLabel->Left(), 16);
        QCOMPARE(form.InfoLabel->Top(), -3);
        // The label sizes itself to its caption.
        QCOMPARE(form.InfoLabel->Width(),
                 QFontMetrics(form.InfoLabel->font()).horizontalAdvance(QStringLiteral("Info")));
        // With a TextHeight of 0 the designed numbers arrive unscaled.
        QCOMPARE(form.OkButton->geometry(), QRect(20, 30, 75, 25));

        form.OkButton->click();
        QCOMPARE(form.clicks, 1);
        form.show();
        form.activateWindow();
        // Stops the test here if the window never becomes active, rather than later with a
        // puzzling mismatch in the typed keys.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Puts the focus on the form itself and not on its button, as OnKeyPress is set on the
        // form.
        form.setFocus();
        QTest::keyClicks(&form, QStringLiteral("aZ"));
        QCOMPARE(form.typed, QByteArray("aZ"));
    }

    // Each row holds a text, the line the error must name and a piece of its message. Where
    // something is absent, the row fixes which line stands in for it.
    void faultyDefinitionsNameTheirLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fault");

        QTest::newRow("empty") << QString() << 1 << "'object' expected";
        // The form object exists before its definition is read, so the text cannot choose another
        // class for it.
        QTest::newRow("form class") << WithLine(1, QStringLiteral("object TestForm: TForm1")) << 1
                                    << "class TForm1 where TTestForm is built";
        QTest::newRow("unknown class") << WithLine(6, QStringLiteral("  object OkButton: TBitBtn"))
                                       << 6 << "unknown class TBitBtn";
        QTest::newRow("unknown property") << WithLine(4, QStringLiteral("    Colour = clBlack"))
                                          << 4 << "TLabel has no property Colour";
        // TabOrder is good on a button, so this shows that property names are looked up per class
        // and not in one common list.
        QTest::newRow("button property on label")
            << WithLine(4, QStringLiteral("    TabOrder = 1")) << 4 << "no property TabOrder";
        QTest::newRow("unknown field") << WithLine(3, QStringLiteral("  object HelpLabel: TLabel"))
                                       << 3 << "no field HelpLabel";
        QTest::newRow("field of another class")
            << WithLine(6, QStringLiteral("  object OkButton: TLabel")) << 6
            << "field OkButton is not a TLabel";
        QTest::newRow("object twice") << WithLine(6, QStringLiteral("  object InfoLabel: TLabel"))
                                      << 6 << "InfoLabel is defined twice";
        // The remaining text is well formed. The missing object has no line of its own, so the
        // error names the line of the form that lacks it.
        QTest::newRow("field without object")
            << WithoutLines(6, 8) << 1 << "no object for the field OkButton";
        QTest::newRow("unknown handler")
            << WithLine(7, QStringLiteral("    OnClick = OkButtonClik")) << 7
            << "no handler OkButtonClik";
        // FormKeyPress is registered but also takes a char&, which OnClick does not supply. The
        // name is found and must still be refused.
        QTest::newRow("handler of another kind")
            << WithLine(7, QStringLiteral("    OnClick = FormKeyPress")) << 7
            << "FormKeyPress takes other arguments";
        // The quoted text matches a registered handler exactly; a string must not pass for a name.
        QTest::newRow("handler as string")
            << WithLine(7, QStringLiteral("    OnClick = 'OkButtonClick'")) << 7
            << "a name is expected";
        QTest::newRow("text for number") << WithLine(2, QStringLiteral("  TextHeight = 'twelve'"))
                                         << 2 << "bad value for TextHeight: a number is expected";
        // 9999999999 is above 2147483647, the largest 32-bit int, and must be refused rather than
        // wrapped.
        QTest::newRow("number too large")
            << WithLine(2, QStringLiteral("  TextHeight = 9999999999")) << 2 << "out of range";
        QTest::newRow("unknown color") << WithLine(4, QStringLiteral("    Font.Color = clPurple"))
                                       << 4 << "unknown color clPurple";
        QTest::newRow("not a boolean") << WithLine(4, QStringLiteral("    Visible = Maybe")) << 4
                                       << "True or False is expected";
        // The empty set [] reads, as the first test shows; a set with a style in it does not.
        QTest::newRow("font style")
            << WithLine(4, QStringLiteral("    Font.Style = [fsBold]")) << 4 << "only plain fonts";
        QTest::newRow("no value") << WithLine(4, QStringLiteral("    Caption =")) << 4
                                  << "no value for Caption";
        QTest::newRow("unterminated string")
            << WithLine(4, QStringLiteral("    Caption = 'Info")) << 4 << "unterminated string";
        QTest::newRow("bad character code")
            << WithLine(4, QStringLiteral("    Caption = #x")) << 4 << "bad character code";
        QTest::newRow("stray character")
            << WithLine(4, QStringLiteral("    Caption = @")) << 4 << "unexpected character '@'";
        // Inner has no registered field either. The expected message shows that the button's
        // refusal to hold controls comes before the field lookup.
        QTest::newRow("control in a control")
            << WithLine(7, QStringLiteral("    object Inner: TLabel end")) << 7
            << "a TButton holds no controls";
        QTest::newRow("end missing") << WithoutLines(9, 9) << 8 << "'end' of TestForm missing";
        // Appends a tenth line after a definition that is already complete.
        QTest::newRow("text after end")
            << kGood.join(u'\n') + QStringLiteral("\nend") << 10 << "text after the last 'end'";
    }

    void faultyDefinitionsNameTheirLine() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TTestForm form;
        try {
            ReadForm(form, QStringLiteral("TTESTFORM"), text);
            // QFAIL returns from the test, so a faulty text that reads without complaint cannot
            // pass.
            QFAIL("read without an error");
        } catch (const EReadError& error) {
            const QString message = QString::fromUtf8(error.what());
            QCOMPARE(error.Line(), line);
            QVERIFY2(
                message.startsWith(QStringLiteral("Error reading TTESTFORM, line %1: ").arg(line)),
                qPrintable(message));
            // Rows give only part of the message, such as "no property TabOrder", so this looks
            // for it anywhere after the prefix checked above.
            QVERIFY2(message.contains(fault), qPrintable(message));
        }
    }

    // Found with boundary values fed to the reader's fuzz target: the most
    // negative height overflowed when negated, and a huge cell height kept
    // the font-size search going for over a minute.
    void extremeFontHeightsRead_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
        QTest::newRow("largest") << std::numeric_limits<int>::max();
        QTest::newRow("huge cell") << 100000;
    }

    void extremeFontHeightsRead() {
        QFETCH(int, height);
        TTestForm form;
        ReadForm(form, QStringLiteral("TEST"),
                 WithLine(4, QStringLiteral("    Font.Height = %1").arg(height)));
        // Drawn at the largest size there is, not at none.
        const int pixelSize = form.InfoLabel->font().pixelSize();
        // One range serves all three rows: each height is far beyond 4096 in magnitude, so each
        // must be cut down to that limit without collapsing to a tiny size.
        QVERIFY2(pixelSize > 1000 && pixelSize <= 4096, qPrintable(QString::number(pixelSize)));
    }

    // Designed sizes scale rounding half away from zero, without overflow.
    void mulDivRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("expected");
        // 1 * 1 / 2 is 0.5 and gives 1; the next row mirrors it, -0.5 giving -1. Plain integer
        // division would give 0 for both.
        QTest::newRow("half up") << 1 << 1 << 2 << 1;
        QTest::newRow("negative half down") << -1 << 1 << 2 << -1;
        QTest::newRow("one and a half") << 3 << 1 << 2 << 2;
        QTest::newRow("negative one and a half") << -3 << 1 << 2 << -2;
        // 5 / 4 is 1.25 and goes to 1, while 7 / 4 below is 1.75 and goes to 2, so only halves and
        // above move away from zero.
        QTest::newRow("below half") << 5 << 1 << 4 << 1;
        QTest::newRow("negative below half") << -5 << 1 << 4 << -1;
        QTest::newRow("above half") << 7 << 1 << 4 << 2;
        QTest::newRow("negative above half") << -7 << 1 << 4 << -2;
        QTest::newRow("font height to 120 ppi") << -12 << 120 << 96 << -15;
        // The product, 4294967294, does not fit an int although the result does, so it has to be
        // formed in a wider type before dividing.
        QTest::newRow("product beyond int") << 2147483647 << 2 << 2 << 2147483647;
    }
    void mulDivRoundsHalvesAwayFromZero() {
        QFETCH(int, number);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, expected);
        QCOMPARE(MulDiv(number, numerator, denominator), expected);
    }

    void faultyResourceStopsCreationWithoutAWindow() {
        int argc = 1;
        // A writable array, since argv holds char* and a string literal does not convert to that.
        char name[] = "definition_test";
        char* argv[] = {name, nullptr};
        TApplication application(argc, argv);
        Application->Initialize();

        TBrokenForm* broken = nullptr;
        QVERIFY_THROWS_EXCEPTION(EReadError, Application->CreateForm(broken));
        // The caller's pointer must stay null when creation throws, so that nobody can reach a
        // half-read form through it.
        QVERIFY(broken == nullptr);
        TMissingForm* missing = nullptr;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Application->CreateForm(missing));
        QVERIFY(missing == nullptr);
        // Qt lists hidden top-level widgets here as well, so a form that was constructed but never
        // shown would still be found. Widgets of other classes are let through.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<TForm*>(widget), "a half-built form is left");
    }

    // Controls scale with the form font's measured height over the designed
    // one; the font itself first scales with the screen's pixels per inch.
    // The offscreen screen has 96; IPAPGothic at 12 pixels measures 13.
    void scalesToTheFontsMeasuredHeight_data() {
        // The first two columns go into the definition text; the other three are what the form
        // must show after reading.
        QTest::addColumn<int>("pixelsPerInch");
        QTest::addColumn<int>("designedTextHeight");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<int>("labelPixelSize");

        // 96 / 96 leaves the font at -12, which measures 13 against a designed 13, so nothing
        // changes.
        QTest::newRow("as designed") << 96 << 13 << -12 << QRect(56, 152, 75, 25) << 16;
        // 13 / 6 of each: 121.3, 329.3, 162.5 (half away from zero), 54.2, 34.7.
        QTest::newRow("font measures taller") << 96 << 6 << -12 << QRect(121, 329, 163, 54) << 35;
        // -24 measures 26: twice the designed 13.
        QTest::newRow("screen at twice the design")
            << 48 << 13 << -24 << QRect(112, 304, 150, 50) << 32;
    }

    void scalesToTheFontsMeasuredHeight() {
        QFETCH(int, pixelsPerInch);
        QFETCH(int, designedTextHeight);
        QFETCH(int, fontHeight);
        QFETCH(QRect, button);
        QFETCH(int, labelPixelSize);
        // The label gives no width or height, leaving its size to its caption, while the button
        // gives all four numbers so that each can be checked.
        const QString text = QStringLiteral("object TestForm: TTestForm\n"
                                            "  Font.Height = -12\n"
                                            "  Font.Name = 'ＭＳ Ｐゴシック'\n"
                                            "  PixelsPerInch = %1\n"
                                            "  TextHeight = %2\n"
                                            "  object InfoLabel: TLabel\n"
                                            "    Font.Height = -16\n"
                                            "    Caption = 'Info'\n"
                                            "  end\n"
                                            "  object OkButton: TButton\n"
                                            "    Left = 56\n"
                                            "    Top = 152\n"
                                            "    Width = 75\n"
                                            "    Height = 25\n"
                                            "  end\n"
                                            "end\n")
                                 .arg(pixelsPerInch)
                                 .arg(designedTextHeight);
        TTestForm form;
        ReadForm(form, QStringLiteral("TEST"), text);

        // The form's font follows the pixels per inch alone: with a designed height of 6 it stays
        // at -12 although the controls grow.
        QCOMPARE(form.Canvas->Font.Height, fontHeight);
        // Sizes scale on their own, not as the distance between scaled edges. At 13 / 6 the height
        // 25 gives 54, whereas the bottom edge 177 gives 384, which less the top of 329 would be
        // 55.
        QCOMPARE(form.OkButton->geometry(), button);
        // The label's own font scales by the controls' ratio: 16 * 26 / 13 is 32.
        QCOMPARE(form.InfoLabel->font().pixelSize(), labelPixelSize);
        // Sized to its caption in the font it keeps.
        const QFontMetrics label(form.InfoLabel->font());
        QCOMPARE(form.InfoLabel->size(),
                 QSize(label.horizontalAdvance(QStringLiteral("Info")), label.height()));
    }
};

// Creates the QApplication that the widgets and font metrics in these tests need.
QTEST_MAIN(DefinitionTest)
#include "definition_test.moc"
