/*
 * Checks the two stages by which TBalanca turns a scale's text into a weight. geraStringLeitura
 * collects pieces of the stream and cuts out one frame per call; processarString reads one frame
 * and sets StringProcessada, Peso and PesoEstavel. Three layouts are covered: fields at fixed
 * positions, a weighing indicator before the weight, and numbers in brackets. The object remembers
 * pending text, the last weight and the run of equal readings, so the order of calls within a test
 * matters and table cases start with a new scale.
 */
#include "devices/U_RotinaBalanca.h"
#include "platform/base/FormatSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

using plant::TBalanca;

namespace {

constexpr char16_t STX = 0x02;

// A scale with a 12-character frame: status at 1, weight at 3 for 6 with 3 decimals.
TBalanca positionalScale() {
    TBalanca scale;
    scale.TamanhoBuffer = 12;
    scale.CaracterInicioString = STX;
    scale.PosicaoCaracterEstabilizacao = 1;
    scale.CaracterPesoEstavel = QStringLiteral("E");
    scale.PosicaoInicioPeso = 3;
    scale.TamanhoPeso = 6;
    // The decimals are implied: the field "001234" means 1.234.
    scale.CasasDecimaisPeso = 3;
    // With 1 the status character decides whether the weight is stable. The tests on equal
    // readings set this to 0 or 2 instead.
    scale.UtilizaEstabilizacaoBalanca = 1;
    return scale;
}

// One status character, a blank and six weight characters make 8, padded to the 12 the scale
// expects. Padding does not shorten, so a longer weight or an added character gives a frame of the
// wrong length.
QString frame(const QString& status, const QString& weight) {
    return (status + QStringLiteral(" ") + weight).leftJustified(12, u' ');
}

// Makes one call per piece and therefore gets at most one frame for each. A caller that expects
// more frames than pieces has to add empty pieces to fetch the ones still pending.
QStringList cutAll(TBalanca& scale, const QStringList& pieces) {
    QStringList frames;
    for (const QString& piece : pieces) {
        const QString got = scale.geraStringLeitura(piece);
        if (!got.isEmpty())
            frames << got;
    }
    return frames;
}

} // namespace

TEST(TBalancaFrames, DefaultLengthIs25AfterTheStartCharacter) {
    TBalanca scale;
    scale.CaracterInicioString = STX;
    // The letters A to Y are exactly 25 characters. No frame length is set on this scale, so the
    // result shows the default length, with the start character and the text before it left out.
    const QString body = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("junk") + QChar(STX) + body + QStringLiteral("Z")),
              body);
}

TEST(TBalancaFrames, FrameSplitAtEveryByteComesOutWhole) {
    const QString body = QStringLiteral("E 001234    ");
    const QString stream = QStringLiteral("xx") + QChar(STX) + body + QChar(STX) + body + QChar(STX);
    for (int cut = 1; cut < stream.size(); ++cut) {
        TBalanca scale = positionalScale();
        // The empty third piece fetches what is left over. The first frame is complete after 15
        // characters (2 of junk, the start character and 12 of body), so with a cut before that
        // the second piece holds both frames and returns only the first.
        const QStringList frames = cutAll(scale, {stream.left(cut), stream.mid(cut), QString()});
        EXPECT_EQ(frames, QStringList({body, body})) << "cut at " << cut;
    }
}

TEST(TBalancaFrames, JunkBeforeStartIsDroppedAndNextPieceCompletesTheFrame) {
    TBalanca scale = positionalScale();
    // The 12 junk characters would fill a frame by count alone. Counting begins after the start
    // character: 4 characters are there now, and the 8 of the next piece complete the 12.
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("0123456789ab") + QChar(STX) + QStringLiteral("E 00")),
              QString());
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("1234    ")), QStringLiteral("E 001234    "));
}

TEST(TBalancaFrames, EachCallReturnsAtMostOneFrame) {
    TBalanca scale = positionalScale();
    const QString body = QStringLiteral("E 000500    ");
    EXPECT_EQ(scale.geraStringLeitura(QChar(STX) + body + QChar(STX) + body), body);
    // The "x" is only a reason to call again. It is queued behind the second frame, which was
    // waiting since the first call; afterwards only text without a start character remains.
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("x")), body);
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("x")), QString());
}

TEST(TBalancaFrames, TextWithoutStartNeverYieldsAFrame) {
    TBalanca scale = positionalScale();
    // Sends 300 characters without a start character, more than the 200 that are kept. The buffer
    // must still accept the start character that follows and wait for the twelfth character of its
    // frame.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(scale.geraStringLeitura(QStringLiteral("0123456789")), QString());
    EXPECT_EQ(scale.geraStringLeitura(QChar(STX) + QStringLiteral("E 001000   ")), QString());
    EXPECT_EQ(scale.geraStringLeitura(QStringLiteral(" ")), QStringLiteral("E 001000    "));
}

TEST(TBalancaFrames, MoreThan200CharactersLoseTheOldestFrames) {
    TBalanca scale = positionalScale();
    QString piece;
    for (int i = 1; i <= 20; ++i)
        piece += QChar(STX) + QStringLiteral("E %1    ").arg(i, 6, 10, QChar(u'0'));
    // The first frame is cut; of the 247 characters left only the last 200 stay, which
    // begin inside the fifth frame.
    QStringList weights;
    // Empty input adds nothing, so each further call only takes the next pending frame until none
    // is left. Index 2 counts from zero and is position 3 of the frame, where the weight begins.
    for (QString got = scale.geraStringLeitura(piece); !got.isEmpty(); got = scale.geraStringLeitura({}))
        weights << got.mid(2, 6);
    // Each frame takes 13 characters with its start character, 260 in all. After the first is cut,
    // the oldest 47 of 247 are lost: frames 2 to 4 (39 characters) and 8 characters of frame 5,
    // including its start character. Without that character frame 5 cannot be recognised, so 6
    // comes next.
    QStringList expected = {"000001"};
    for (int i = 6; i <= 20; ++i)
        expected << QStringLiteral("%1").arg(i, 6, 10, QChar(u'0'));
    EXPECT_EQ(weights, expected);
}

TEST(TBalancaReading, PositionalFieldsTable) {
    struct Case {
        QString field;
        double weight;
    };
    // A point or comma in the field is dropped before the implied decimals apply: "01.234" becomes
    // 01234 and then 1.234. Were it read as a decimal mark, the result would be a thousandth of
    // that. Blanks at either end of the field are ignored.
    const Case cases[] = {
        {"001234", 1.234},  {"01.234", 1.234},  {"01,234", 1.234},
        {" 12345", 12.345}, {"12345 ", 12.345}, {"000000", 0.0},
    };
    for (const Case& c : cases) {
        TBalanca scale = positionalScale();
        scale.processarString(frame(QStringLiteral("E"), c.field));
        EXPECT_TRUE(scale.StringProcessada) << c.field.toStdString();
        EXPECT_DOUBLE_EQ(scale.Peso(), c.weight) << c.field.toStdString();
        EXPECT_TRUE(scale.PesoEstavel()) << c.field.toStdString();
    }
}

TEST(TBalancaReading, FieldsThatAreNotNumbersAreRefused) {
    // A blank between digits, a sign, a letter, an empty field and a second point each make the
    // whole frame invalid. Blanks at the ends are accepted in the table above, so only the inner
    // one matters here.
    const QString refused[] = {"1 234 ", "-01234", "12a456", "      ", "1.2.34", "+12345"};
    for (const QString& field : refused) {
        TBalanca scale = positionalScale();
        scale.processarString(frame(QStringLiteral("E"), QStringLiteral("002000")));
        ASSERT_DOUBLE_EQ(scale.Peso(), 2.0);
        // The refused frame carries "I" while the good one before it carried "E". If the status
        // were taken over before the weight was checked, the stable flag would turn false although
        // the old weight is still reported.
        scale.processarString(frame(QStringLiteral("I"), field));
        EXPECT_FALSE(scale.StringProcessada) << field.toStdString();
        EXPECT_DOUBLE_EQ(scale.Peso(), 2.0) << field.toStdString();
        EXPECT_TRUE(scale.PesoEstavel()) << field.toStdString(); // the previous flag is reported
    }
}

TEST(TBalancaReading, PointPassesOnlyWhereTheDecimalSeparatorIsAPoint) {
    platform::FormatSettings pointSettings;
    pointSettings.decimalSeparator = u'.';
    pointSettings.thousandSeparator = u',';
    TBalanca comma = positionalScale();
    comma.processarString(frame(QStringLiteral("E"), QStringLiteral("1.2.34")));
    EXPECT_FALSE(comma.StringProcessada);
    // The first scale must be read before this line, while the settings in force do not have a
    // point as decimal separator. From here on one of the two points is dropped and the other is
    // accepted as the decimal mark.
    platform::ScopedFormatSettings scoped(pointSettings);
    TBalanca point = positionalScale();
    point.processarString(frame(QStringLiteral("E"), QStringLiteral("1.2.34")));
    EXPECT_TRUE(point.StringProcessada);
    EXPECT_DOUBLE_EQ(point.Peso(), 0.01234); // "12.34" under 3 implied decimals
}

TEST(TBalancaReading, WrongLengthIsRefused) {
    TBalanca scale = positionalScale();
    scale.processarString(frame(QStringLiteral("E"), QStringLiteral("001000")));
    // The added "!" makes 13 characters where 12 are required. Status and weight would both be
    // readable, so the unchanged 1.0 and the stable flag show that the length alone stops the
    // frame.
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("002000")) + QStringLiteral("!"));
    EXPECT_FALSE(scale.StringProcessada);
    EXPECT_DOUBLE_EQ(scale.Peso(), 1.0);
    EXPECT_TRUE(scale.PesoEstavel());
}

TEST(TBalancaReading, ZeroFrameLengthAcceptsAnyLengthAndVariantsCarryText) {
    TBalanca scale = positionalScale();
    // Zero switches the length check off: the text below has 10 characters, line break included,
    // and is read by its positions as usual.
    scale.TamanhoBuffer = 0;
    scale.processarString(QVariant(QStringLiteral("E 001500\r\n")));
    EXPECT_TRUE(scale.StringProcessada);
    EXPECT_DOUBLE_EQ(scale.Peso(), 1.5);
}

TEST(TBalancaStability, StatusCharacter) {
    TBalanca scale = positionalScale();
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("001000")));
    EXPECT_FALSE(scale.PesoEstavel());
    scale.processarString(frame(QStringLiteral("E"), QStringLiteral("001000")));
    EXPECT_TRUE(scale.PesoEstavel());
}

TEST(TBalancaStability, EqualReadingsTable) {
    struct Case {
        int useStatus, checks;
        bool prt1;
        QString expected; // stable flag after each of five equal readings
    };
    // With 0 the flag comes from repeats: the first reading equals nothing before it, so 3 checks
    // are met on the fourth reading and 1 check on the second. Zero checks never become stable,
    // and neither does mode 2, unless UtilizaProtocoloPrt1 is set, which gives a stable flag from
    // the first reading on.
    const Case cases[] = {
        {0, 3, false, "FFFTT"}, {0, 1, false, "FTTTT"}, {0, 0, false, "FFFFF"},
        {0, 0, true, "TTTTT"},  {2, 3, false, "FFFFF"}, {2, 0, true, "TTTTT"},
    };
    for (const Case& c : cases) {
        TBalanca scale = positionalScale();
        scale.UtilizaEstabilizacaoBalanca = std::int16_t(c.useStatus);
        scale.QuantidadeVerificacoesPeso = std::int16_t(c.checks);
        scale.UtilizaProtocoloPrt1 = c.prt1;
        QString got;
        for (int i = 0; i < 5; ++i) {
            // The status stays "I", the unstable one, so a T in the result cannot come from the
            // status character.
            scale.processarString(frame(QStringLiteral("I"), QStringLiteral("003000")));
            got += scale.PesoEstavel() ? u'T' : u'F';
        }
        EXPECT_EQ(got, c.expected) << c.useStatus << "/" << c.checks << "/" << c.prt1;
    }
}

TEST(TBalancaStability, RefusedFrameDoesNotCountAsAnEqualReading) {
    TBalanca scale = positionalScale();
    scale.UtilizaEstabilizacaoBalanca = 0;
    // Two repeats are needed. The refused frames neither add to the count nor restart it: had they
    // counted, the flag would be set right after them; had they restarted it, the last reading
    // below would be only the first repeat and still unstable.
    scale.QuantidadeVerificacoesPeso = 2;
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("003000")));
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("ERRO  ")));
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("------")));
    EXPECT_FALSE(scale.PesoEstavel());
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("003000")));
    EXPECT_FALSE(scale.PesoEstavel());
    scale.processarString(frame(QStringLiteral("I"), QStringLiteral("003000")));
    EXPECT_TRUE(scale.PesoEstavel());
}

TEST(TBalancaSequence, ChangedIndicatorStartsAWeighing) {
    TBalanca scale;
    scale.FormaEnvioPeso = 1;
    scale.PosicaoInicioIndicadorPesagem = 1;
    scale.TamanhoPeso = 5;
    scale.CasasDecimaisPeso = 2;
    scale.UtilizaEstabilizacaoBalanca = 1;
    scale.QuantidadeVerificacoesPeso = 1;
    // The indicator runs up to and including the blank, "7 ", which gives length 2 and moves the
    // weight to position 3. An indicator not seen before opens a weighing: the frame counts as
    // processed and stable but reports 0.0, and its own weight is not used.
    scale.processarString(QStringLiteral("7 01250"));
    EXPECT_TRUE(scale.StringProcessada);
    EXPECT_TRUE(scale.PesoEstavel());
    EXPECT_DOUBLE_EQ(scale.Peso(), 0.0);
    EXPECT_EQ(scale.TamanhoIndicadorPesagem, 2);
    EXPECT_EQ(scale.PosicaoInicioPeso, 3);
    // The same indicator again means the weighing goes on, and now the field "01250" is read with
    // two decimals as 12.5.
    scale.processarString(QStringLiteral("7 01250"));
    EXPECT_TRUE(scale.StringProcessada);
    EXPECT_TRUE(scale.PesoEstavel());
    EXPECT_DOUBLE_EQ(scale.Peso(), 12.5);
    // "12 " differs from "7 ", so a new weighing begins and the weight returns to zero instead of
    // staying at 12.5.
    scale.processarString(QStringLiteral("12 01300"));
    EXPECT_DOUBLE_EQ(scale.Peso(), 0.0);
    scale.processarString(QStringLiteral("x01300")); // no blank: the indicator counts as unchanged
    EXPECT_EQ(scale.TamanhoIndicadorPesagem, 0);
    EXPECT_FALSE(scale.StringProcessada); // and the weight field "x0130" is refused
}

// One pair of brackets, at most one U directly after the opening one, and at most one point: each
// text here breaks one of these rules and must leave the weight at its initial 0.0.
TEST(TBalancaBracketed, ShapeTable) {
    const QString refused[] = {"[1U2.5]", "[[12.5]]", "[12.5.0]", "[12.5]]", "[UU12.5]"};
    for (const QString& text : refused) {
        TBalanca scale;
        scale.ProtocoloCapturaPeso = 2;
        scale.processarString(text);
        EXPECT_FALSE(scale.StringProcessada) << text.toStdString();
        EXPECT_DOUBLE_EQ(scale.Peso(), 0.0) << text.toStdString();
    }
}

TEST(TBalancaBracketed, ReportedOnTheThirdEqualFrame) {
    TBalanca scale;
    scale.ProtocoloCapturaPeso = 2;
    scale.UtilizaEstabilizacaoBalanca = 1;
    QList<bool> processed;
    for (int i = 0; i < 4; ++i) {
        scale.processarString(QStringLiteral("[12.5]\r\n"));
        processed << scale.StringProcessada;
        // The first two frames report neither a weight nor a processed state; the third equal one
        // and those after it do. The line break behind the closing bracket does not disturb the
        // comparison.
        EXPECT_DOUBLE_EQ(scale.Peso(), i < 2 ? 0.0 : 12.5) << i;
    }
    EXPECT_EQ(processed, QList<bool>({false, false, true, true}));
    EXPECT_TRUE(scale.PesoEstavel());
}

TEST(TBalancaBracketed, UnstableMarkAndNumbers) {
    TBalanca scale;
    scale.ProtocoloCapturaPeso = 2;
    scale.UtilizaEstabilizacaoBalanca = 1;
    for (int i = 0; i < 3; ++i)
        scale.processarString(QStringLiteral("[U12.5]"));
    // The U makes the reading unstable but does not hold the weight back: after three equal frames
    // 12.5 is reported with the flag false.
    EXPECT_DOUBLE_EQ(scale.Peso(), 12.5);
    EXPECT_FALSE(scale.PesoEstavel());
    for (int i = 0; i < 3; ++i)
        scale.processarString(QStringLiteral("[-0.5]"));
    EXPECT_DOUBLE_EQ(scale.Peso(), -0.5);
    EXPECT_TRUE(scale.PesoEstavel());
}

TEST(TBalancaBracketed, NumberlessFrameIsNotARepeat) {
    TBalanca scale;
    scale.ProtocoloCapturaPeso = 2;
    scale.UtilizaEstabilizacaoBalanca = 1;
    QList<bool> processed;
    for (const char* text : {"[5.0]", "[abc]", "[5.0]", "[5.0]"}) {
        scale.processarString(QString::fromLatin1(text));
        // Peso keeps its value between frames, so both conditions are asked for together. "[abc]"
        // adds nothing to the run and does not break it: the fourth text is the third "[5.0]" and
        // the first to be reported.
        processed << (scale.StringProcessada && scale.Peso() == 5.0);
    }
    EXPECT_EQ(processed, QList<bool>({false, false, false, true}));
}

TEST(TBalancaBracketed, FramesWithoutAWeightAfterAGoodReadingReportNothing) {
    // Each of these, after a reported 12.5, is refused: the weight and its stable flag stay,
    // the frame is not processed, and the next good frame goes on as a repeat.
    const char* junk[] = {"[]",    "[U]",    "[abc]",   "[inf]",    "[nan]",   "[Uinf]", "[-inf]",
                          "[1e3]", "[1E+3]", "[12e0]",  "[-]",      "[.]",     "[U-]",   "[12.5x]",
                          "[- 5]", "[0x1A]", "[1U2.5]", "[[12.5]]", "[12.5.0]"};
    for (const char* text : junk) {
        SCOPED_TRACE(text);
        TBalanca scale;
        scale.ProtocoloCapturaPeso = 2;
        scale.UtilizaEstabilizacaoBalanca = 1;
        // Three equal frames bring the scale to a reported weight, so there is a result that the
        // refused frame could damage.
        for (int i = 0; i < 3; ++i)
            scale.processarString(QStringLiteral("[12.5]"));
        ASSERT_TRUE(scale.StringProcessada);
        scale.processarString(QString::fromLatin1(text));
        EXPECT_FALSE(scale.StringProcessada);
        EXPECT_DOUBLE_EQ(scale.Peso(), 12.5);
        EXPECT_TRUE(scale.PesoEstavel());
        // One good frame is enough to be processed again. If the refused text had restarted the
        // run, two more would be needed.
        scale.processarString(QStringLiteral("[12.5]"));
        EXPECT_TRUE(scale.StringProcessada);
        EXPECT_DOUBLE_EQ(scale.Peso(), 12.5);
    }
}

TEST(TBalancaBracketed, OnlyPlainDecimalsAreWeights) {
    struct Case {
        const char* frame;
        bool weight;
        double value;
    };
    // Blanks inside the brackets, leading zeros and a leading sign of either kind are accepted; a
    // sign behind the digits, an exponent and a name such as "inf" are not. Refused cases keep the
    // initial weight of 0.
    const Case cases[] = {
        {"[12.5]", true, 12.5},    {"[ 12.5 ]", true, 12.5}, {"[-0.5]", true, -0.5}, {"[U7]", true, 7},
        {"[007.250]", true, 7.25}, {"[1e3]", false, 0},      {"[inf]", false, 0},    {"[nan]", false, 0},
        {"[+5]", true, 5},         {"[5-]", false, 0},       {"[]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        TBalanca scale;
        scale.ProtocoloCapturaPeso = 2;
        scale.UtilizaEstabilizacaoBalanca = 1;
        // Three equal frames are what a report takes, so a case that is still unprocessed
        // afterwards failed by its form and not by too few repeats.
        for (int i = 0; i < 3; ++i)
            scale.processarString(QString::fromLatin1(c.frame));
        EXPECT_EQ(scale.StringProcessada, c.weight);
        EXPECT_DOUBLE_EQ(scale.Peso(), c.value);
    }
}
