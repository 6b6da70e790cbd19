#include "EvaluationTestSupport.h"

#include "platform/ItemLineText.h"

#include <QFile>

namespace {

using Kind = DataSpec::Kind;

class EvaluationFile : public EvaluationFixture {
protected:
    static DataSpec measured() { return DataSpec{}; }
    static DataSpec classes(Kind kind, int count, int outerLevels = 0) {
        DataSpec s;
        s.kind = kind;
        s.classes = count;
        s.outerLevels = outerLevels;
        s.repetitions = 1;
        return s;
    }

    // Picks as the user leaves them: terms in both term grids, stars and degrees of freedom,
    // and texts with a comma and with quotes where no estimate reads them.
    static void writePicks(frm7KandS &screen) {
        platform::Grid &terms = *screen.flxGridS;
        terms.setTextMatrix(0, 1, QStringLiteral("A1"));
        terms.setTextMatrix(1, 1, QStringLiteral("12.50"));
        terms.setTextMatrix(0, 2, QStringLiteral("-1*Heikin"));
        terms.setTextMatrix(1, 2, QStringLiteral("-1*10.25"));
        screen.flxGridR->setTextMatrix(0, 1, QStringLiteral("A2"));
        screen.flxGridR->setTextMatrix(1, 1, QStringLiteral("11"));
        screen.flxGridKomeH->setTextMatrix(1, 0, QStringLiteral("1"));
        screen.flxGridKomeH->setTextMatrix(1, 1, QStringLiteral("*"));
        screen.flxGridKomeH->setTextMatrix(2, 2, QStringLiteral("*"));
        screen.flxGridKomeH->setTextMatrix(3, 3, QStringLiteral("10,25"));
        screen.flxGridKomeH->setTextMatrix(399, 4, QStringLiteral("say \"last\""));
    }

    // A term in the first term column of the new levels, its value in every row below.
    static void writeTerm(frm7KandS &screen, const QString &header, const QString &value) {
        platform::Grid &terms = *screen.flxGridS;
        const int column = terms.FixedCols();
        terms.setTextMatrix(0, column, header);
        for (int r = 1; r < terms.Rows(); ++r)
            terms.setTextMatrix(r, column, value);
    }

    struct Picture {
        QStringList terms, old, marks, estimates, levels;
        bool operator==(const Picture &) const = default;
    };
    static Picture picture(frm7KandS &screen) {
        return {allCells(*screen.flxGridS), allCells(*screen.flxGridR),
                allCells(*screen.flxGridKomeH), allCells(*screen.flxGridKs),
                allCells(*screen.flxGrid)};
    }

    // Saved through "名前をつけて保存".
    void saveAs(frm7KandS &screen, const QString &file) {
        dialogs.answerFile(file);
        screen.mnuFileItem[3]->trigger();
        ASSERT_TRUE(QFile::exists(file));
    }

    static QStringList itemsOf(const QString &file) {
        platform::ItemReader reader = platform::ItemReader::fromFile(file);
        const QStringList items = reader.readTextsToEnd(1000000);
        EXPECT_TRUE(reader.ok()) << reader.error().toStdString();
        return items;
    }
    static void writeItems(const QString &file, const QStringList &items) {
        platform::ItemWriter writer;
        for (const QString &item : items)
            writer.addText(item);
        ASSERT_TRUE(writer.writeTo(file).ok);
    }

    // An open that must be refused: one message, which is returned, and nothing changed on the
    // screen; the refused name is not taken, so "上書き保存" asks for a name again.
    QString expectRefused(frm7KandS &screen, const QString &file) {
        const Picture before = picture(screen);
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        pressKey(screen, "OPEN");
        const QStringList boxes = takeBoxes();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(picture(screen), before);
        dialogs.cancelFile();
        screen.mnuFileItem[2]->trigger();
        EXPECT_FALSE(dialogs.files().empty());
        if (!dialogs.files().empty()) {
            EXPECT_EQ(dialogs.files().back().kind, platform::ScriptedDialogs::FileKind::Save);
        }
        return boxes.isEmpty() ? QString() : boxes.front();
    }
};

} // namespace

// Saved and read back into a fresh screen of the same shape, both term grids and the level-mark
// grid come back cell for cell; the level means and estimates are not the file's.
TEST_F(EvaluationFile, PicksComeBackCellForCellIntoAScreenOfTheSameShape) {
    frm7KandS *screen = &openEvaluation(measured());
    writePicks(*screen);
    const Picture saved = picture(*screen);
    const QString file = path(QStringLiteral("評価.txt"));
    saveAs(*screen, file);
    EXPECT_TRUE(takeBoxes().isEmpty());

    unloadEvaluation();
    screen = &frm7KandS::instance();
    screen->flxGrid->setTextMatrix(1, 0, QStringLiteral("B1"));
    screen->flxGridKs->setTextMatrix(1, 0, QStringLiteral("9.99"));
    const QStringList levelsBefore = allCells(*screen->flxGrid);
    dialogs.answerFile(file);
    pressKey(*screen, "OPEN");
    EXPECT_TRUE(takeBoxes().isEmpty());

    const Picture read = picture(*screen);
    EXPECT_EQ(read.terms, saved.terms);
    EXPECT_EQ(read.old, saved.old);
    EXPECT_EQ(read.marks, saved.marks);
    EXPECT_EQ(read.levels, levelsBefore);
    EXPECT_EQ(screen->flxGridKs->TextMatrix(1, 0), QStringLiteral("9.99"));

    // Saving now writes back to the file read, without asking.
    const int fileDialogs = static_cast<int>(dialogs.files().size());
    screen->flxGridS->setTextMatrix(0, 3, QStringLiteral("B2"));
    pressKey(*screen, "SAVE");
    EXPECT_EQ(static_cast<int>(dialogs.files().size()), fileDialogs);
    EXPECT_EQ(itemsOf(file).mid(0, 4),
              QStringList({QStringLiteral("新旧の別"), QStringLiteral("A1"),
                           QStringLiteral("-1*Heikin"), QStringLiteral("B2")}));
}

// Every layout of the screen travels: the class layout, the outer-factor layouts with the old
// levels' outer level chosen, and the multi-value path's.
TEST_F(EvaluationFile, EveryLayoutComesBackCellForCell) {
    const std::vector<DataSpec> specs = {
        classes(Kind::Counted, 0, 4),          classes(Kind::ClassifiedCounts, 5),
        classes(Kind::ClassifiedCounts, 3, 3), classes(Kind::MeasuredShares, 4, 2),
        classes(Kind::MultipleMeasured, 2, 2), classes(Kind::MultipleCounted, 20)};
    for (const DataSpec &spec : specs) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(spec.kind) << " " << spec.classes << " "
                                        << spec.outerLevels);
        frm7KandS *screen = &openEvaluation(spec);
        writeTerm(*screen, QStringLiteral("A2"), QStringLiteral("37.5"));
        screen->flxGridS->setTextMatrix(0, screen->flxGridS->FixedCols() + 1,
                                        QStringLiteral("-1*Heikin"));
        for (int r = 1; r < screen->flxGridS->Rows(); ++r)
            screen->flxGridS->setTextMatrix(r, screen->flxGridS->FixedCols() + 1,
                                            QStringLiteral("-1*%1").arg(r));
        screen->flxGridKomeH->setTextMatrix(2, 0, QStringLiteral("3"));
        screen->flxGridKomeH->setTextMatrix(2, 1, QStringLiteral("*"));
        if (spec.outerLevels > 0)
            screen->flxGridR->setTextMatrix(1, 1, QStringLiteral("R2"));
        const Picture saved = picture(*screen);
        const QString file = path(QStringLiteral("layout.txt"));
        saveAs(*screen, file);

        unloadEvaluation();
        screen = &openEvaluation(spec);
        dialogs.answerFile(file);
        pressKey(*screen, "OPEN");
        EXPECT_TRUE(takeBoxes().isEmpty());
        EXPECT_EQ(picture(*screen), saved);
    }
}

// The file holds the cells and nothing else: each a quoted text on a line of its own, an empty
// cell two quotes, the new-level terms, the old-level terms, then the level-mark grid.
TEST_F(EvaluationFile, FileHoldsTheCellsAloneGridAfterGridRowByRow) {
    frm7KandS &screen = openEvaluation(measured());
    writePicks(screen);
    const QString file = path(QStringLiteral("cells.txt"));
    dialogs.answerFile(file);
    screen.mnuFileItem[2]->trigger(); // no name yet: asks for one
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    const int terms = screen.flxGridS->Rows() * 50;
    const int old = screen.flxGridR->Rows() * 50;
    ASSERT_EQ(screen.flxGridKomeH->Rows(), 400);
    ASSERT_EQ(lines.size(), terms + old + 400 * 5);
    EXPECT_EQ(lines[1], QByteArray("\"A1\"\r"));
    EXPECT_EQ(lines[3], QByteArray("\"\"\r")) << "cell (0, 3) is empty";
    EXPECT_EQ(lines[50 + 1], QByteArray("\"12.50\"\r"));
    EXPECT_EQ(lines[terms + 1], QByteArray("\"A2\"\r"));
    EXPECT_EQ(lines[terms + old + 5 + 0], QByteArray("\"1\"\r"));
    EXPECT_EQ(lines[terms + old + 3 * 5 + 3], QByteArray("\"10,25\"\r"));
    EXPECT_EQ(lines.last(), QByteArray("\"say \"\"last\"\"\""));
}

// A file written by hand in the same layout, one quoted cell a line, is read, and the estimate
// grid computes its process average from the terms read: 12.5 + 11 - 10.25 = 13.25. Its
// half-width stands on the stars and degrees of freedom read: n_e = 3 · 8 / (1 + 1 + 1) = 8,
// √(F(0.05; 1, 3) · 2 / 8) = √(10.12796 · 0.25) = 1.59.
TEST_F(EvaluationFile, FileWrittenByHandInTheCellLayoutIsRead) {
    frm7KandS &screen = openEvaluation(measured());
    ASSERT_EQ(screen.flxGridS->Rows(), 2);
    ASSERT_EQ(screen.flxGridR->Rows(), 2);
    QStringList items;
    const auto row = [&](std::initializer_list<const char *> first, int cols) {
        int n = 0;
        for (const char *text : first) {
            items << QString::fromUtf8(text);
            ++n;
        }
        for (; n < cols; ++n)
            items << QString();
    };
    row({"新旧の別", "A1", "B2", "-1*Heikin"}, 50);
    row({"新水準", "12.5", "11", "-1*10.25"}, 50);
    row({"新旧の別"}, 50);
    row({"旧水準"}, 50);
    row({"実効自由度", "Ｓ＊印", "Ｒ＊印"}, 5);
    row({"1", "*", "", "", ""}, 5);
    row({"", "", "", "", ""}, 5);
    row({"1", "*"}, 5);
    for (int r = 4; r < 400; ++r)
        row({}, 5);
    const QString file = path(QStringLiteral("hand.txt"));
    writeItems(file, items);

    dialogs.answerFile(file);
    pressKey(screen, "OPEN");
    ASSERT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(rowOf(*screen.flxGridS, 0, 0, 3),
              QStringList({QStringLiteral("新旧の別"), QStringLiteral("A1"), QStringLiteral("B2"),
                           QStringLiteral("-1*Heikin")}));
    EXPECT_EQ(columnOf(*screen.flxGridKomeH, 1, 1, 3),
              QStringList({QStringLiteral("*"), QString(), QStringLiteral("*")}));
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    clickCell(*screen.flxGridKs, 1, 0);
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), QStringLiteral("13.25"));
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 1), QStringLiteral("1.59"));
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// Term values the data input screen would accept can still add up to an estimate, or stand
// beside an error variance that gives a limit, that is no figure to show (1E+15 or more): the
// click on the estimate grid is refused with a message naming the figure, new levels and old
// alike, and neither the estimate nor the limit stands.
TEST_F(EvaluationFile, EstimatesAndLimitsTooLargeToShowAreRefusedAtTheClick) {
    frm7KandS &screen = openEvaluation(measured());
    QStringList items;
    const auto row = [&](std::initializer_list<const char *> first, int cols) {
        int n = 0;
        for (const char *text : first) {
            items << QString::fromUtf8(text);
            ++n;
        }
        for (; n < cols; ++n)
            items << QString();
    };
    row({"新旧の別", "A1", "B2", "-1*Heikin"}, 50);
    row({"新水準", "9E+9", "9E+9", "-1*10.25"}, 50);
    row({"新旧の別", "A2", "B1"}, 50);
    row({"旧水準", "-9E+9", "-9E+9"}, 50);
    row({"実効自由度", "Ｓ＊印", "Ｒ＊印"}, 5);
    row({"1", "*", "*", "", ""}, 5);
    row({"", "", "", "", ""}, 5);
    row({"1", "*"}, 5);
    for (int r = 4; r < 400; ++r)
        row({}, 5);
    const QString file = path(QStringLiteral("huge.txt"));
    writeItems(file, items);
    dialogs.answerFile(file);
    pressKey(screen, "OPEN");
    ASSERT_TRUE(takeBoxes().isEmpty());
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;

    const QString tooLarge =
        QStringLiteral("が数値にならないか大きすぎる（絶対値 1E+15 以上）ため、"
                       "表示できません。項の値とデータの単位を確かめて下さい。");
    // No file or data the screens accept gives such terms any more; typed into the term grids
    // they still meet the guard at the click.
    for (const int col : {1, 2}) {
        screen.flxGridS->setTextMatrix(1, col, QStringLiteral("9E+14"));
        screen.flxGridR->setTextMatrix(1, col, QStringLiteral("-9E+14"));
    }
    screen.flxGridKs->setTextMatrix(1, 0, QStringLiteral("9.99"));
    screen.flxGridKs->setTextMatrix(1, 1, QStringLiteral("1.00"));
    dialogs.answer(platform::MsgResult::OK);
    clickCell(*screen.flxGridKs, 1, 0);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("新水準の工程平均") + tooLarge});
    EXPECT_EQ(rowOf(*screen.flxGridKs, 1, 0, 1), QStringList({QString(), QString()}));

    dialogs.answer(platform::MsgResult::OK);
    clickCell(*screen.flxGridKr, 1, 0);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("旧水準の工程平均") + tooLarge});
    EXPECT_EQ(rowOf(*screen.flxGridKr, 1, 0, 1), QStringList({QString(), QString()}));

    // An estimate that can be shown, beside an error variance whose limit cannot: the limit goes.
    // 12.5 + 11 - 10.25 = 13.25; √(F(0.05; 1, 3) · 1E+40 / 8) ≈ 1.1E+20.
    screen.flxGridS->setTextMatrix(1, 1, QStringLiteral("12.5"));
    screen.flxGridS->setTextMatrix(1, 2, QStringLiteral("11"));
    mdlDeclare::ErrorVariance1 = 1e40;
    dialogs.answer(platform::MsgResult::OK);
    clickCell(*screen.flxGridKs, 1, 0);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("信頼限界") + tooLarge});
    EXPECT_EQ(rowOf(*screen.flxGridKs, 1, 0, 1), QStringList({QStringLiteral("13.25"), QString()}));
}

// A file that does not fit the screen is refused whole: the screen, its grids and the name that
// saving uses stay as they were.
TEST_F(EvaluationFile, FilesThatDoNotFitTheScreenAreRefusedAndChangeNothing) {
    frm7KandS *screen = &openEvaluation(measured());
    writePicks(*screen);
    const QString good = path(QStringLiteral("good.txt"));
    saveAs(*screen, good);
    const QStringList cells = itemsOf(good);
    const int rows = screen->flxGridS->Rows();

    // The earlier layout of this program: each grid's row and column count ahead of its cells.
    QStringList shaped;
    int at = 0;
    for (const auto &[r, c] : {std::pair{rows, 50}, {rows, 50}, {400, 5}}) {
        shaped << QString::number(r) << QString::number(c) << cells.mid(at, r * c);
        at += r * c;
    }
    QStringList badCaption = cells;
    badCaption[50] = QStringLiteral("旧水準"); // the new levels' row caption
    struct Case {
        const char *file;
        QStringList items;
        const char *says;
    };
    const std::vector<Case> cases = {
        {"shaped.txt", shaped, "画面の表は 2200 項目、ファイルは 2201 項目以上です。"},
        {"short.txt", cells.mid(0, cells.size() - 1), "ファイルは 2199 項目です。"},
        {"long.txt", cells + QStringList{QString()}, "ファイルは 2201 項目以上です。"},
        {"caption.txt", badCaption,
         "新水準の項の表の 2行 1列目は、画面では「新水準」、ファイルでは「旧水準」です。"},
    };
    unloadEvaluation();
    screen = &openEvaluation(measured());
    screen->flxGridS->setTextMatrix(0, 1, QStringLiteral("C2"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(QString::fromUtf8(c.file));
        writeItems(file, c.items);
        const QString message = expectRefused(*screen, file);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    }
    EXPECT_FALSE(expectRefused(*screen, path(QStringLiteral("missing.txt"))).isEmpty());

    // Two screens whose grids hold as many cells in other places: two classes at five outer
    // levels and four classes at three give term grids of 16 and 8 rows alike.
    screen = &openEvaluation(classes(Kind::MultipleCounted, 2, 5));
    ASSERT_EQ(screen->flxGridS->Rows(), 16);
    ASSERT_EQ(screen->flxGridR->Rows(), 8);
    const QString other = path(QStringLiteral("five-levels.txt"));
    saveAs(*screen, other);
    screen = &openEvaluation(classes(Kind::MultipleCounted, 4, 3));
    ASSERT_EQ(screen->flxGridS->Rows(), 16);
    ASSERT_EQ(screen->flxGridR->Rows(), 8);
    const QString message = expectRefused(*screen, other);
    EXPECT_TRUE(message.contains(QStringLiteral("形の違う"))) << message.toStdString();
}

// Every value an estimate stands on is checked as it is read: a term value must be a number,
// a share lie within 0 to 100 %, a degree of freedom be a number not below 0 and a mark a star.
// The message names the grid, the row and the column; the screen stays as it was.
TEST_F(EvaluationFile, ValuesTheEstimatesCannotStandOnAreRefusedByPlace) {
    struct Case {
        DataSpec spec;
        const char *header; // of the new levels' first term column
        const char *grid;   // S, R (old levels) or M (level-mark grid)
        int row, col;       // the cell changed, counted from 0
        const char *text;
        const char *says; // besides the place
    };
    const Kind counts = Kind::ClassifiedCounts;
    const std::vector<Case> cases = {
        {measured(), "A1", "S", 1, 1, "NaN", "数値ではありません"},
        {measured(), "A1", "S", 1, 1, "inf", "数値ではありません"},
        {measured(), "A1", "S", 1, 1, "１０００", "数値ではありません"},
        {measured(), "A1", "S", 1, 1, "", "数値ではありません"},
        {measured(), "A1", "S", 1, 1, "12.5cm", "数値ではありません"},
        {measured(), "A1", "S", 1, 1, "1E+999", "数値ではありません"},
        {measured(), "-2*Heikin", "S", 1, 1, "10.5", "数値ではありません"},
        {measured(), "-2*Heikin", "S", 1, 1, "-2*ten", "数値ではありません"},
        {classes(counts, 3), "A1", "S", 1, 2, "1E+300", "0 から 100 の範囲にありません"},
        {classes(counts, 3), "A1", "S", 2, 2, "100.01", "0 から 100 の範囲にありません"},
        {classes(counts, 3), "A1", "S", 1, 2, "-0.5", "0 から 100 の範囲にありません"},
        {classes(counts, 3), "-A1", "S", 1, 2, "-120", "0 から 100 の範囲にありません"},
        {classes(counts, 3), "-A1", "S", 1, 2, "20", "0 から 100 の範囲にありません"},
        {classes(counts, 3, 3), "A1", "S", 4, 3, "NaN", "数値ではありません"},
        {classes(Kind::MeasuredShares, 3), "A1", "S", 1, 2, "150", "0 から 100 の範囲"},
        {classes(Kind::MultipleCounted, 3), "A1", "S", 3, 2, "nan", "数値ではありません"},
        {classes(Kind::MultipleMeasured, 2, 2), "A1", "S", 2, 3, "", "数値ではありません"},
        {measured(), "A1", "M", 5, 0, "two", "0 以上の数値ではありません"},
        {measured(), "A1", "M", 5, 0, "-1", "0 以上の数値ではありません"},
        {measured(), "A1", "M", 5, 2, "x", "「*」か空欄"},
        // No larger than a value the data input screen accepts (shown_bounds.py).
        {measured(), "A1", "S", 1, 1, "1E+308", "データ入力画面で受け付ける大きさを超えています"},
        {measured(), "A1", "S", 1, 1, "-3.36E+153", "データ入力画面で受け付ける大きさを超えて"},
        {measured(), "A1", "S", 1, 1, "1E+15", "データ入力画面で受け付ける大きさを超えて"},
        {measured(), "A1", "S", 1, 1, "1E+10", "データ入力画面で受け付ける大きさを超えて"},
        {classes(Kind::MultipleMeasured, 2), "A1", "S", 1, 2, "1E+8", "受け付ける大きさを"},
        {classes(Kind::MultipleMeasured, 2), "A1", "S", 1, 2, "-1.0E+15", "受け付ける大きさを"},
        {measured(), "-2*Heikin", "S", 1, 1, "-2*1E+200", "データ入力画面で受け付ける大きさを"},
        {classes(Kind::MultipleCounted, 3), "A1", "S", 3, 2, "1E+160", "受け付ける大きさを超えて"},
        // No more degrees of freedom than 3 repetitions of 8 runs have (shown_bounds.py).
        {measured(), "A1", "M", 5, 0, "1E+308", "全体の自由度 23（データ 24 個）を超えています"},
        {measured(), "A1", "M", 5, 0, "23.5", "全体の自由度 23（データ 24 個）を超えています"},
        {classes(Kind::Measured, 0, 3), "A1", "R", 1, 1, "R9", "画面では"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.header << " " << c.grid << "(" << c.row << ", "
                                        << c.col << ") " << c.text);
        frm7KandS &screen = openEvaluation(c.spec);
        writeTerm(screen, QString::fromUtf8(c.header),
                  QString::fromUtf8(c.header).contains('*')     ? QStringLiteral("-2*40")
                  : QString::fromUtf8(c.header).startsWith('-') ? QStringLiteral("-40")
                                                                : QStringLiteral("40"));
        const QString file = path(QStringLiteral("values.txt"));
        saveAs(screen, file);
        QStringList items = itemsOf(file);
        const QString which = QString::fromUtf8(c.grid);
        int offset = 0;
        platform::Grid *grid = screen.flxGridS;
        if (which != QStringLiteral("S")) {
            offset += screen.flxGridS->Rows() * 50;
            grid = screen.flxGridR;
        }
        if (which == QStringLiteral("M")) {
            offset += screen.flxGridR->Rows() * 50;
            grid = screen.flxGridKomeH;
        }
        items[offset + c.row * grid->Cols() + c.col] = QString::fromUtf8(c.text);
        writeItems(file, items);

        unloadEvaluation();
        frm7KandS &fresh = openEvaluation(c.spec);
        const QString message = expectRefused(fresh, file);
        EXPECT_TRUE(
            message.contains(QStringLiteral("の %1行 %2列目").arg(c.row + 1).arg(c.col + 1)))
            << message.toStdString();
        const QString gridName = which == QStringLiteral("S") ? QStringLiteral("新水準の項の表")
                                 : which == QStringLiteral("R")
                                     ? QStringLiteral("旧水準の項の表")
                                     : QStringLiteral("実効自由度と＊印の表");
        EXPECT_TRUE(message.startsWith(gridName) || message.contains(QLatin1Char('\n') + gridName))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    }
}

// The edges of what the estimates accept come in: shares of exactly 0 and 100 %, a negated
// share, a weighted mean, an outer level chosen with "Ｒ選択", any number for the multiple kinds.
TEST_F(EvaluationFile, ValuesAtTheEdgesOfWhatTheEstimatesAcceptAreRead) {
    struct Case {
        DataSpec spec;
        const char *header;
        const char *grid;
        int row, col;
        const char *text;
    };
    const Kind counts = Kind::ClassifiedCounts;
    const std::vector<Case> cases = {
        {classes(counts, 3), "A1", "S", 1, 2, "100"},
        {classes(counts, 3), "A1", "S", 2, 2, "0"},
        {classes(counts, 3), "-A1", "S", 1, 2, "-100"},
        {classes(counts, 3), "-2*Heikin", "S", 1, 2, "-2*35.5"},
        {measured(), "A1", "S", 1, 1, " -1.5E+3 "},
        {classes(Kind::MultipleMeasured, 2), "A1", "S", 1, 2, "-250.75"},
        {classes(Kind::Measured, 0, 3), "A1", "R", 1, 1, "R3"},
        {measured(), "A1", "M", 5, 0, "2.5"},
        {measured(), "A1", "M", 5, 0, "23"},
        {measured(), "A1", "S", 1, 1, "9.99E+9"},
        {classes(Kind::MultipleMeasured, 2), "A1", "S", 1, 2, "-99999999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.header << " " << c.text);
        frm7KandS &screen = openEvaluation(c.spec);
        const QString header = QString::fromUtf8(c.header);
        writeTerm(screen, header,
                  header.contains('*')     ? QStringLiteral("-2*40")
                  : header.startsWith('-') ? QStringLiteral("-40")
                                           : QStringLiteral("40"));
        const QString file = path(QStringLiteral("edges.txt"));
        saveAs(screen, file);
        QStringList items = itemsOf(file);
        int offset = 0;
        int cols = 50;
        if (QByteArray(c.grid) != "S")
            offset += screen.flxGridS->Rows() * 50;
        if (QByteArray(c.grid) == "M") {
            offset += screen.flxGridR->Rows() * 50;
            cols = 5;
        }
        items[offset + c.row * cols + c.col] = QString::fromUtf8(c.text);
        writeItems(file, items);

        unloadEvaluation();
        frm7KandS &fresh = openEvaluation(c.spec);
        dialogs.answerFile(file);
        pressKey(fresh, "OPEN");
        EXPECT_TRUE(takeBoxes().isEmpty());
        platform::Grid *grid = QByteArray(c.grid) == "S"   ? fresh.flxGridS.data()
                               : QByteArray(c.grid) == "R" ? fresh.flxGridR.data()
                                                           : fresh.flxGridKomeH.data();
        EXPECT_EQ(grid->TextMatrix(c.row, c.col), QString::fromUtf8(c.text));
    }
}

TEST_F(EvaluationFile, FailedSaveIsReportedAndKeepsTheFileNameItHad) {
    frm7KandS &screen = openEvaluation(measured());
    dialogs.answerFile(path(QStringLiteral("no-such-folder/picks.txt")));
    dialogs.answer(platform::MsgResult::OK);
    screen.mnuFileItem[3]->trigger();
    EXPECT_EQ(takeBoxes().size(), 1);
    // With no name taken, 上書き保存 asks again.
    dialogs.cancelFile();
    screen.mnuFileItem[2]->trigger();
    EXPECT_EQ(dialogs.files().back().kind, platform::ScriptedDialogs::FileKind::Save);
}
